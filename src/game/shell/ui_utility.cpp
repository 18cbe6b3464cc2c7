/*
 * Works out the screen's shape and size from the main camera's pixels and the device's density,
 * and shakes an object frame by frame. The measured offset and the turn to shake live in one
 * instance, which State creates on first need and registers for the app. Reading the offset
 * creates nothing and gives 0 until it has been measured.
 */
#include "game/shell/ui_utility.h"

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/input/box_collider.h"
#include "engine/platform/device.h"

namespace bw {

// Holds the one turn to shake, and gives it back however the shake ends.
class UIUtility::ShakeTurn {
 public:
  explicit ShakeTurn(GameObject& shaken) : rest(shaken.localPosition), shaken_(shaken) { State().canShake_ = false; }
  ShakeTurn(const ShakeTurn&) = delete;
  ~ShakeTurn() {
    if (shaken_) shaken_->localPosition = rest;
    // Asks Instance and not State, which would create a new instance if the old one has already
    // gone.
    if (Instance) Instance->canShake_ = true;
  }

  const Vec3 rest;

 private:
  Ref<GameObject> shaken_;
};

UIUtility& UIUtility::State() {
  if (!Instance) Instantiate<UIUtility>([](GameObject& root) { root.Add<UIUtility>(); }).RegisterForApp();
  return *Instance;
}

int UIUtility::GetScreenHeight() {
  // Compares height / width with 3 / 2 in whole numbers, so that exactly 1.5 is met: 720x1280
  // gives 2560 - 2160 = 400, hence the phone height.
  const int beyondThreeToTwo = 2 * MainCamera().screenHeight() - 3 * MainCamera().screenWidth();
  if (beyondThreeToTwo == 0) return kShortHeight;
  return beyondThreeToTwo > 0 ? kPhoneHeight : kTabletHeight;
}

float UIUtility::GetScreenRatio() {
  return static_cast<float>(MainCamera().screenHeight()) / static_cast<float>(MainCamera().screenWidth());
}

bool UIUtility::IsTallScreen() { return 10 * MainCamera().screenHeight() >= 19 * MainCamera().screenWidth(); }

float UIUtility::GetScreenOffset() { return Instance ? Instance->offset_ : 0; }

void UIUtility::SetScreenOffset(const GameObject& anchor) {
  if (std::exchange(State().offsetIsSet_, true)) return;
  // Takes the world's origin as seen from the anchor: at y = -1248 the view counts as 2496 units
  // high, 224 beyond 2272.
  const float beyond = std::abs(2 * anchor.ToWorld().Undo({0, 0, 0}).y) - kPhoneHeight;
  Log(fmt::format("Offset: {}", beyond));
  State().offset_ = std::max(beyond, 0.0f);
}

UIUtility::DeviceType UIUtility::GetDeviceType() {
  const auto [shortSide, longSide] = std::minmax({MainCamera().screenWidth(), MainCamera().screenHeight()});
  const int quotient = longSide / shortSide;
  const float diagonal = DeviceDiagonalSizeInInches();
  const bool isTablet = quotient < 2 && diagonal > 6.5f;
  Log(fmt::format("DEVICE TYPE: {} diagonal Size: {} -> isTablet: {}", quotient, diagonal, isTablet));
  return isTablet ? DeviceType::Tablet : DeviceType::Phone;
}

float UIUtility::DeviceDiagonalSizeInInches() {
  const float density = Device::Current().dotsPerInch;
  // An unknown density gives an infinite diagonal, which leaves the choice in GetDeviceType to the
  // quotient of the sides alone.
  return density > 0 ? Length({MainCamera().screenWidth(), MainCamera().screenHeight()}) / density : INFINITY;
}

void UIUtility::ToggleButtons(bool active, std::string_view tag) {
  for (const GameObject* object : FindObjectsWithTag(tag)) {
    if (auto* collider = object->Get<BoxCollider>()) collider->enabled = active;
  }
}

Routine UIUtility::CoShake(float magnitude, float duration, Ref<GameObject> anker) {
  if (!State().canShake_) co_return;
  const ShakeTurn turn(*anker);
  for (float elapsed = 0; elapsed < duration && anker;) {
    elapsed += clock::DeltaTime();
    // Full strength for three quarters of the time.
    const float strength = magnitude * (1 - Clamp01(elapsed / duration * 4 - 3));
    // With a duration of 2 the strength is full up to 1.5, half at 1.75 and 0 at 2.
    const float x = random::Float(-1, 1);
    const float y = random::Float(-1, 1);
    anker->localPosition = turn.rest + Vec3{x, y, 0} * strength;
    co_await NextFrame{};
  }
}

}  // namespace bw
