#pragma once

#include "engine/core/signal.h"
#include "engine/input/gesture_listener.h"

namespace bw {

// Lets the finger and the wheel move `content` along one axis, with a glide and a spring at both ends. It takes
// presses on the BoxCollider of its own object and on colliders below it.
class ScrollArea : public GestureListener {
 public:
  enum class Axis { Vertical, Horizontal };

  Ref<GameObject> content;
  Axis axis = Axis::Vertical;
  float contentLength = 0;
  float visibleLength = 0;

  bool canScroll = true;
  // Whether content past an end springs back smoothly, in about `snapBackTime`, or at once.
  bool canSnap = true;
  float snapBackTime = 0.2f;
  // A glide moves swipeSpeed * velocityFactor units a second, loses the share slowdownFactor of its speed a second,
  // and ends below visibleLength * thresholdFactor.
  float velocityFactor = 60;
  float slowdownFactor = 4;
  float thresholdFactor = 0.0001f;
  // The swipe speed that one notch of the wheel gives.
  float wheelSpeed = 20;

  // In units per sixtieth of a second. Setting it to 0 ends a glide.
  float swipeSpeed = 0;
  // From the start of a swipe until the content has come to rest.
  bool isSwiping() const { return isSwiping_; }
  bool isPressed() const { return isPressed_; }
  // Not 0 while the content springs back.
  float snapBackVelocity() const { return snapBackVelocity_; }

  // How far the content is scrolled, from 0 to MaxOffset(): its local y, or minus its local x.
  float offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  // The same from 0 to 1.
  float value() const;
  void SetValue(float value);

  // Takes over the finger that is down, as if the swipe had started here.
  void BeginSwipe();
  // Ends any swipe, glide or spring where it stands.
  void Stop();

  Signal<> onPress;
  // Also after a turn of the wheel.
  Signal<> onRelease;
  // With the new offset, whenever the finger, the glide or the spring has moved the content.
  Signal<float> onScroll;

 private:
  void OnFingerDown(const Gesture& gesture) override;
  void OnFingerUp(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture, DragPhase phase) override;
  void OnWheel(const Gesture& gesture, float notches) override;
  void OnDisable() override { isPressed_ = false; }
  void Update() override;

  bool Takes(const Gesture& gesture) const;
  float FingerOffset() const;
  void Press();
  void FollowFinger();
  void SpringBack(float end);
  void Glide();
  void ScrollTo(float offset);

  bool isPressed_ = false;
  bool isSwiping_ = false;
  float grip_ = 0;
  float snapBackVelocity_ = 0;
};

}  // namespace bw
