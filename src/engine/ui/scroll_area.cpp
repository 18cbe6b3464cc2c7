/*
 * Turns presses, drags and wheel turns into movement of the content. The gesture handlers mostly
 * set flags and speeds, and Update then picks one motion a frame: following the finger, springing
 * back from an end, gliding, or coming to rest. These motions move the content through ScrollTo,
 * which tells onScroll, while SetOffset and SetValue move it silently. Offsets grow towards the
 * end of the content on both axes, and the sign of the horizontal axis is turned in offset,
 * SetOffset and FingerOffset alone.
 */
#include "engine/ui/scroll_area.h"

#include "engine/core/clock.h"
#include "engine/graphics/camera.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"

namespace bw {
namespace {

constexpr float kFramesPerSpeedUnit = 60;
// The swipe speed follows the finger over about this time, so that one uneven frame does not decide a flick.
constexpr float kSpeedMemorySeconds = 0.04f;

}  // namespace

float ScrollArea::offset() const {
  return axis == Axis::Vertical ? content->localPosition.y : -content->localPosition.x;
}

void ScrollArea::SetOffset(float offset) {
  if (axis == Axis::Vertical) {
    content->localPosition.y = offset;
  } else {
    content->localPosition.x = -offset;
  }
}

// Content shorter than the view gives 0 rather than a negative end, which also keeps the bounds of
// the clamp in Update in order.
float ScrollArea::MaxOffset() const { return std::max(0.0f, contentLength - visibleLength); }

float ScrollArea::value() const { return MaxOffset() > 0 ? Clamp01(offset() / MaxOffset()) : 0; }

void ScrollArea::SetValue(float value) { SetOffset(Clamp01(value) * MaxOffset()); }

void ScrollArea::BeginSwipe() {
  // Press goes first, as it calls Stop, which would clear isSwiping_ again.
  if (Input().isFingerDown()) Press();
  isSwiping_ = true;
}

// Emits nothing. With isPressed_ cleared, lifting the finger later does not emit onRelease either.
void ScrollArea::Stop() {
  isPressed_ = isSwiping_ = false;
  swipeSpeed = snapBackVelocity_ = 0;
}

void ScrollArea::OnFingerDown(const Gesture& gesture) {
  if (Takes(gesture)) Press();
}

void ScrollArea::OnFingerUp(const Gesture&) {
  // Ignores a finger whose press was not taken here, or was ended by Stop.
  if (!std::exchange(isPressed_, false)) return;
  // A press may have caught the content on its way back from an end.
  isSwiping_ |= offset() < 0 || offset() > MaxOffset();
  onRelease.Emit();
}

void ScrollArea::OnDrag(const Gesture&, DragPhase phase) {
  if (isPressed_ && phase == DragPhase::Started) isSwiping_ = true;
}

void ScrollArea::OnWheel(const Gesture& gesture, float notches) {
  if (!Takes(gesture)) return;
  onPress.Emit();
  // Replaces the speed instead of adding to it. One notch at the default wheelSpeed gives -20, a
  // glide towards offset 0 that starts at 1200 units a second.
  swipeSpeed = -notches * wheelSpeed;
  isSwiping_ = true;
  onRelease.Emit();
}

void ScrollArea::Update() {
  // While canScroll is off, a swipe freezes where it is and goes on once it is on again.
  if (!isSwiping_ || !canScroll) return;
  if (isPressed_) return FollowFinger();
  const float end = std::clamp(offset(), 0.0f, MaxOffset());
  // An end takes precedence over a glide, so a flick that runs past it turns into a spring on the
  // next frame.
  if (end != offset()) return SpringBack(end);
  if (swipeSpeed != 0) return Glide();
  Stop();
}

bool ScrollArea::Takes(const Gesture& gesture) const {
  const auto* collider = Get<BoxCollider>();
  return canScroll && (!collider || collider->enabled) && gesture.selection && gesture.selection->IsUnder(gameObject());
}

float ScrollArea::FingerOffset() const {
  const Vec3 finger = MainCamera().ScreenToWorld(Input().fingerPosition());
  return axis == Axis::Vertical ? finger.y : -finger.x;
}

void ScrollArea::Press() {
  Stop();
  isPressed_ = true;
  onPress.Emit();
  // The distance kept between content and finger. At offset 300 with the finger at 120 it is 180,
  // so moving the finger to 150 asks for 330. Measured after onPress, so a move made by a listener
  // counts.
  grip_ = offset() - FingerOffset();
}

void ScrollArea::FollowFinger() {
  const float target = grip_ + FingerOffset();
  const float seconds = clock::DeltaTime();
  if (seconds > 0) {
    const float speed = (target - offset()) / (seconds * kFramesPerSpeedUnit);
    // The share depends on the frame time: a frame of 1/60 s takes about 34% of the new speed, a
    // longer one more.
    swipeSpeed = Lerp(swipeSpeed, speed, 1 - std::exp(-seconds / kSpeedMemorySeconds));
  }
  ScrollTo(target);
}

// A critically damped spring, stepped in closed form.
void ScrollArea::SpringBack(float end) {
  swipeSpeed = 0;
  float distance = 0;
  if (canSnap && snapBackTime > 0) {
    // With a snapBackTime of 0.2 this is 10. From 100 past the end and at rest, a step of 0.02 s
    // gives a push of 20 and a distance of 120 * exp(-0.2), about 98.
    const float stiffness = 2 / snapBackTime;
    const float seconds = clock::DeltaTime();
    const float decay = std::exp(-stiffness * seconds);
    const float push = (snapBackVelocity_ + stiffness * (offset() - end)) * seconds;
    distance = (offset() - end + push) * decay;
    snapBackVelocity_ = (snapBackVelocity_ - stiffness * push) * decay;
  }
  // Lands exactly on the end, so that Update finds no difference next time and can stop. Without
  // snapping the distance is already 0.
  if (std::abs(distance) < 0.5f) distance = snapBackVelocity_ = 0;
  ScrollTo(end + distance);
}

void ScrollArea::Glide() {
  const float seconds = clock::DeltaTime();
  ScrollTo(offset() + swipeSpeed * seconds * velocityFactor);
  // Clamped so that a frame longer than 1 / slowdownFactor stops the glide instead of reversing
  // it.
  swipeSpeed *= 1 - Clamp01(seconds * slowdownFactor);
  if (std::abs(swipeSpeed) <= visibleLength * thresholdFactor) swipeSpeed = 0;
}

void ScrollArea::ScrollTo(float offset) {
  SetOffset(offset);
  onScroll.Emit(offset);
}

}  // namespace bw
