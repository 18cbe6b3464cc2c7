#pragma once

#include <string_view>

#include "engine/core/single_instance.h"

namespace bw {

// The tag of every button that an open menu switches off.
inline constexpr char kButtonTag[] = "button";

// What every screen asks about the device, the lock on buttons and the screen shake. All of it is static; the one
// instance only holds what must last exactly as long as the app.
class UIUtility : public Component, public SingleInstance<UIUtility> {
 public:
  enum class DeviceType { Tablet, Phone };

  static constexpr int kDesignWidth = 1536;
  // The three design heights.
  static constexpr int kPhoneHeight = 2272;
  static constexpr int kTabletHeight = 2048;
  static constexpr int kShortHeight = 1920;

  // 2272 above a ratio of 1.5, 1920 at exactly 1.5, else 2048.
  static int GetScreenHeight();
  // Height over width. To compare it with 1.9, ask IsTallScreen.
  static float GetScreenRatio();
  // Whether the ratio is 1.9 or more: the view is then 1280 units wide and taller than the design height.
  static bool IsTallScreen();
  // How much taller than 2272 units the view is; 0 on any screen that is not tall.
  static float GetScreenOffset();
  // Measures that offset from an anchor on the view's top edge. Only the first call counts.
  static void SetScreenOffset(const GameObject& anchor);

  static DeviceType GetDeviceType();
  static float DeviceDiagonalSizeInInches();

  // Switches the colliders of all active objects with the tag.
  static void ToggleButtons(bool active, std::string_view tag = kButtonTag);

  // One shake runs at a time; a request during another is dropped.
  static Routine CoShake(float magnitude, float duration, Ref<GameObject> anker);

 private:
  class ShakeTurn;
  static UIUtility& State();

  float offset_ = 0;
  bool offsetIsSet_ = false;
  bool canShake_ = true;
};

}  // namespace bw
