#pragma once

#include "engine/core/signal.h"
#include "engine/input/gesture_listener.h"

namespace bw {

class ScrollArea;

// A thumb that slides down a track of `length` from its object's origin. Dragging on the BoxCollider of its object
// sets the value; with an `area`, the two follow each other.
class Scrollbar : public GestureListener {
 public:
  Ref<GameObject> thumb;
  Ref<ScrollArea> area;
  float length = 0;

  // From 0 (top) to 1.
  float value() const { return value_; }
  void SetValue(float value);

  Signal<float> onChange;

 private:
  void OnFingerDown(const Gesture& gesture) override;
  void OnFingerUp(const Gesture&) override { isHeld_ = false; }
  void OnDisable() override { isHeld_ = false; }
  void LateUpdate() override;

  float value_ = 0;
  bool isHeld_ = false;
};

}  // namespace bw
