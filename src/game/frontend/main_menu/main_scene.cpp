#include <array>

#include "game/frontend/daily/daily_heist_controller.h"
#include "game/frontend/decor/scroll_decor.h"
#include "game/frontend/main_menu/main_controller.h"
#include "game/frontend/main_menu/main_screens.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/shell/decor/idle_motion.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr std::array kScreenBuilders{BuildRooftops, BuildStreet, BuildCellar, BuildVault};
constexpr Color kBedrock = Color::Hex(0x050a0e);
// How far a screen's picture reaches above and below its middle.
constexpr float kPictureHalfHeight = 1146;
// How far a floor reaches over the pictures beside it, so that no seam shows between them.
constexpr float kFloorOverlap = 8;

// The arrow at the foot of a screen. Whoever taps it instead of swiping gets there too.
class MoreBelowHint : public GestureListener {
 public:
  MoreBelowHint(MenuScrollController& scroller, MainScreen below, Sprite& arrow)
      : scroller_(scroller), below_(below), arrow_(arrow) {}

 private:
  // It fades as it rises, so that a tall screen does not show the one of the screen above.
  void LateUpdate() override { arrow_->color.a = Clamp01(-gameObject().position().y / 900); }
  void OnTap(const Gesture& gesture) override {
    if (gesture.selection == &gameObject()) scroller_->MoveToScreen(below_);
  }

  Ref<MenuScrollController> scroller_;
  MainScreen below_;
  Ref<Sprite> arrow_;
};

void AddMoreBelowHint(GameObject& screen, MenuScrollController& scroller, MainScreen below) {
  GameObject& hint = screen.AddChild("hint", {0, -940, -1});
  hint.Add<BoxCollider>(Vec2{260, 170});
  Sprite& arrow = AddSprite(hint, "swipeArrow", {0, 0, 0}, main_order::kButtons);
  Animate(arrow, {.drift = {0, 10}});
  hint.Add<MoreBelowHint>(scroller, below, arrow);
}

GameObject& AddSwipeHint(GameObject& title) {
  GameObject& hint = title.AddChild("swipeHint", {0, -660, 0});
  Sprite& arrow = AddSprite(hint, "swipeArrow", {0, 0, 0}, main_order::kButtons);
  arrow.color.a = 0;
  hint.Add<MainSwipeArrowLoop>().arrow = arrow;
  return hint;
}

// On a tall screen the screens stand further apart than their pictures reach, and a floor fills the gap where two
// meet, and the one below the last.
void AddFloor(GameObject& parent, float y) {
  const float gap = MenuScrollController::fixedScreenHeight() - 2 * kPictureHalfHeight;
  if (gap <= 0) return;
  AddSliced(parent, "panelWood", {1600, gap + 2 * kFloorOverlap}, {0, y, 0}, main_order::kForeground + 1);
}

// The bedrock under the last screen, with its floor. The scroller keeps it at that screen's lower edge.
GameObject& AddFooter(GameObject& object) {
  GameObject& footer = object.AddChild("footer");
  AddRect(footer, kBedrock, {1600, 4000}, {0, -1990, 0}, main_order::kWalls);
  AddFloor(footer, 0);
  return footer;
}

MenuScrollController& AddScroller(GameObject& object) {
  object.Add<BoxCollider>(kBeyondAnyScreen);
  auto& area = object.Add<ScrollArea>();
  area.content = object.AddChild("content");
  area.visibleLength = MenuScrollController::fixedScreenHeight();
  area.contentLength = area.visibleLength * kScreenBuilders.size();
  area.snapBackTime = 0.35f;
  // An ordinary flick, or one notch of the wheel, carries it about one screen.
  area.velocityFactor = 150;
  area.slowdownFactor = 6;
  area.wheelSpeed = 90;

  auto& scroller = object.Add<MenuScrollController>();
  scroller.scrollArea = area;
  scroller.content = area.content;
  scroller.intro = object.AddChild("intro");
  scroller.title = BuildTitleView(*scroller.intro);
  scroller.swipeArrow = AddSwipeHint(*scroller.intro);
  scroller.footer = AddFooter(object);
  return scroller;
}

}  // namespace

void BuildMainScene(GameObject& root) {
  AddSceneFrame(root);
  GameObject& object = root.AddChild(MenuScrollController::kObjectName);
  MenuScrollController& scroller = AddScroller(object);
  auto& main = object.Add<MainController>();
  main.menuScrollController = scroller;
  main.anchor = root.AddChild("anchor");
  object.Add<DailyHeistController>().mainAnchor = main.anchor;

  for (std::size_t i = 0; i < kScreenBuilders.size(); ++i) {
    const float y = -MenuScrollController::fixedScreenHeight() * static_cast<float>(i);
    GameObject& screen = scroller.content->AddChild("screen", {0, y, 0});
    kScreenBuilders[i](screen, main);
    if (i > 0) AddFloor(screen, MenuScrollController::fixedScreenHeight() / 2);
    if (i + 1 < kScreenBuilders.size()) AddMoreBelowHint(screen, scroller, static_cast<MainScreen>(i + 1));
  }
}

}  // namespace bw
