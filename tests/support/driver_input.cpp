/*
 * Plays a finger and the other inputs by pushing events, with a frame run after each, so that a
 * press and its release never share one. The longer gestures are built from the single finger
 * steps, and buttons are found by handler and then tapped.
 */
#include "engine/input/input.h"
#include "support/driver.h"

namespace bw {

using Kind = InputEvent::Kind;

void Driver::FingerDown(Vec2 at) {
  Input().Push({Kind::Down, at});
  Step();
}

void Driver::FingerMove(Vec2 to) {
  Input().Push({Kind::Move, to});
  Step();
}

void Driver::FingerUp() {
  Input().Push({Kind::Up, Input().fingerPosition()});
  Step();
}

void Driver::Tap(Vec2 at) {
  FingerDown(at);
  FingerUp();
}

void Driver::Hold(Vec2 at) {
  FingerDown(at);
  Wait(InputSystem::kLongPressSeconds + 0.1);
  FingerUp();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  FingerDown(from);
  // At least one move, so that even a drag of 0 seconds gets to its end; 0.5 seconds make 30
  // moves.
  const int frames = std::max(1, RoundToInt(seconds * kStepsPerSecond));
  for (int frame = 1; frame <= frames; ++frame) FingerMove(Lerp(from, to, static_cast<float>(frame) / frames));
  FingerUp();
}

void Driver::Press(const std::string& handler, int index) {
  const std::optional<ScreenButton> button = FindButton(handler, index);
  if (!button) throw std::runtime_error("no button on screen calls " + handler);
  Tap(button->position);
}

void Driver::PressWhenReady(const std::string& handler, int index, double seconds) {
  constexpr int kFramesBetweenLooks = 6;
  std::optional<ScreenButton> before;
  for (int left = RoundToInt(seconds * kStepsPerSecond); left > 0; left -= kFramesBetweenLooks) {
    const std::optional<ScreenButton> button = FindButton(handler, index);
    // At rest means less than 3 pixels of movement between two looks, 6 frames apart. A button
    // that vanishes in between starts the comparison again.
    if (button && before && Length(button->position - before->position) < 3) break;
    before = button;
    Step(kFramesBetweenLooks);
  }
  // Also reached when time runs out: this then throws if the button is missing, and taps it if it
  // is still moving.
  Press(handler, index);
}

void Driver::Back() {
  Input().Push({Kind::Back});
  Step();
}

void Driver::Type(const std::string& text) {
  Input().Push({.kind = Kind::Text, .text = text});
  Step();
}

void Driver::Wheel(Vec2 at, float notches) {
  Input().Push({Kind::Wheel, at, notches});
  Step();
}

}  // namespace bw
