#pragma once

#include "engine/input/gesture_listener.h"

namespace bw {

class Sprite;
class Text;

// Stands where a button waits for the first lesson. A tap finds it locked, as a shut door is found in a heist, and
// learns what to do instead.
class LockedSign : public GestureListener {
 public:
  Ref<Sprite> lock;
  Ref<Text> hint;

 private:
  void OnTap(const Gesture& gesture) override;
  Routine CoAnswer();
};

// Over the button at `at` and the picture `pictureHeight` tall above it.
void AddLockedSign(GameObject& screen, Vec2 at, Vec2 buttonSize, float pictureHeight);

}  // namespace bw
