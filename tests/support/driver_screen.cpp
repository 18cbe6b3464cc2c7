#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "support/driver.h"

namespace bw {
namespace {

bool IsReachable(const Button& button) {
  const auto* collider = button.Get<BoxCollider>();
  return !button.handler().empty() && collider && collider->enabled &&
         (!Input().modal || button.gameObject().IsUnder(*Input().modal));
}

// The button's centre, or failing that another spot on it that is on screen and not covered.
std::optional<Vec2> WhereToPress(const Button& button) {
  if (!IsReachable(button)) return {};
  const GameObject& object = button.gameObject();
  const auto* collider = button.Get<BoxCollider>();
  for (const Vec2 share : {Vec2{0, 0}, Vec2{0, 0.35}, Vec2{0, -0.35}, Vec2{-0.35, 0}, Vec2{0.35, 0}}) {
    const Vec3 point = object.ToWorld().Apply({collider->center + share * collider->size, 0});
    const Vec2 pixel = MainCamera().WorldToScreen(point);
    if (Driver::IsOnScreen(pixel) && Pick(point) == &object) return pixel;
  }
  return {};
}

// What a finger finds at points spread over the whole button, edges included.
std::optional<std::string> Misplacement(const Button& button) {
  constexpr std::array kShares{-0.48f, -0.24f, 0.0f, 0.24f, 0.48f};
  const GameObject& object = button.gameObject();
  const auto& collider = *button.Get<BoxCollider>();
  int onScreen = 0, offScreen = 0, taken = 0;
  std::optional<std::string> above;
  for (const float x : kShares) {
    for (const float y : kShares) {
      const Vec3 point = object.ToWorld().Apply({collider.center + Vec2{x, y} * collider.size, 0});
      if (!Driver::IsOnScreen(MainCamera().WorldToScreen(point))) {
        ++offScreen;
        continue;
      }
      ++onScreen;
      const GameObject* picked = Pick(point);
      if (picked && picked->IsUnder(object)) {
        ++taken;
      } else {
        above = picked ? picked->name : "nothing";
      }
    }
  }
  // Wholly out of sight, or wholly covered, it cannot be pressed, which is fine.
  if (onScreen == 0 || taken == 0) return {};
  if (offScreen > 0) return fmt::format("button {} lies partly off screen", button.handler());
  if (above) return fmt::format("button {} lies partly under {}", button.handler(), *above);
  return {};
}

// A list shows its rows partly at its edges, and a swipe brings them in. The main menu's stack of screens is no list:
// it comes to rest on one screen, which shows whole.
bool IsInList(const Button& button) {
  return std::ranges::any_of(World::Current().root().GetInChildren<ScrollArea>(), [&](const ScrollArea* area) {
    return area->content && button.gameObject().IsUnder(*area->content) && !area->Get<MenuScrollController>();
  });
}

// Painted behind everything, so that a pixel of exactly this colour is one that no picture covers. No art uses it.
constexpr Color kUnpainted = Color::Hex(0xff00ff);
constexpr std::uint32_t kUnpaintedPixel = 0xffff00ff;

// Each run of rows (or of columns, `across` a row) in which nothing is painted: "rows 2167 to 2391".
void AddUnpaintedBands(const Bitmap& screen, bool across, const char* lines, std::vector<std::string>& problems) {
  const glm::ivec2 size = across ? glm::ivec2{screen.size.y, screen.size.x} : screen.size;
  const auto at = [&](int along, int line) { return across ? screen.at(line, along) : screen.at(along, line); };
  const auto isBare = [&](int line) {
    for (int along = 0; along < size.x; ++along) {
      if (at(along, line) != kUnpaintedPixel) return false;
    }
    return true;
  };
  for (int line = 0; line < size.y; ++line) {
    if (!isBare(line)) continue;
    const int first = line;
    while (line + 1 < size.y && isBare(line + 1)) ++line;
    problems.push_back(fmt::format("{} {} to {} of the screen are left unpainted", lines, first, line));
  }
}

}  // namespace

std::vector<std::string> Driver::ScreenProblems() {
  std::vector<std::string> problems;
  for (const Button* button : World::Current().root().GetInChildren<Button>()) {
    if (!IsReachable(*button) || IsInList(*button)) continue;
    if (std::optional<std::string> problem = Misplacement(*button)) problems.push_back(std::move(*problem));
  }
  const Bitmap screen = Graphics::Current().Screenshot(kUnpainted);
  AddUnpaintedBands(screen, false, "rows", problems);
  AddUnpaintedBands(screen, true, "columns", problems);
  return problems;
}

Vec2 Driver::ScreenPosition(Node node) { return MainCamera().WorldToScreen(Ref<GameObject>(node.object)->position()); }

bool Driver::IsOnScreen(Vec2 pixel) {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < MainCamera().screenWidth() && pixel.y < MainCamera().screenHeight();
}

std::vector<ScreenButton> Driver::Buttons() {
  std::vector<ScreenButton> buttons;
  for (const Button* button : World::Current().root().GetInChildren<Button>()) {
    if (const std::optional<Vec2> position = WhereToPress(*button)) buttons.push_back({button->handler(), *position});
  }
  return buttons;
}

std::optional<ScreenButton> Driver::FindButton(const std::string& handler, int index) {
  for (const ScreenButton& button : Buttons()) {
    if (button.handler == handler && index-- == 0) return button;
  }
  return {};
}

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (const Text* text : World::Current().root().GetInChildren<Text>()) {
    const bool isShown =
        text->color.a > 0 && !text->gameObject().ToWorld().IsFlat() && IsOnScreen(ScreenPosition(text));
    if (isShown && !text->text().empty()) texts.push_back(text->text());
  }
  return texts;
}

void Driver::Shot(const std::filesystem::path& png) { Graphics::Current().SaveScreenshot(png); }

}  // namespace bw
