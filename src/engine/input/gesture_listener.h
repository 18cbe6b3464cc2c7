#pragma once

#include "engine/core/game_object.h"

namespace bw {

struct Gesture {
  // The object under the finger, or null. For a tap, a long press and the start of a drag: where it went down.
  GameObject* selection = nullptr;
  // Pixels from the top left; MainCamera() turns them into a world point.
  Vec2 position{0, 0};
};

enum class DragPhase { Started, Updated, Ended };

// A component that hears every gesture on the screen while its object is active. A touch is OnFingerDown, then
// either a drag (updated every frame) or perhaps a long press, then OnFingerUp, and last OnTap when it was neither.
// A started drag always ends, but a listener that is switched off meanwhile has to let go by itself.
class GestureListener : public Component {
 public:
  virtual void OnFingerDown(const Gesture&) {}
  virtual void OnFingerUp(const Gesture&) {}
  virtual void OnTap(const Gesture&) {}
  virtual void OnLongPress(const Gesture&) {}
  virtual void OnDrag(const Gesture&, DragPhase) {}
  // The mouse wheel; positive notches ask for what lies further up.
  virtual void OnWheel(const Gesture&, float /*notches*/) {}
};

}  // namespace bw
