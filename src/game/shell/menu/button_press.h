#pragma once

#include "engine/input/gesture_listener.h"

namespace bw {

// Makes a button click, and sink while it is held. Its object must be unscaled.
class buttonPress : public GestureListener {
 public:
  bool pressAnim = true;
  bool mouseDown = false;
  float orgY = 0;

 private:
  void Start() override { orgY = gameObject().localPosition.y; }
  void OnFingerDown(const Gesture& gesture) override;
  void Update() override;
};

}  // namespace bw
