/*
 * Runs queued events through a small state machine for one touch and broadcasts the resulting
 * gestures to listeners in the scene. A touch rests, then may become held or dragging, and Release
 * returns it to none. Dispatch clears the frame's key state, handles the queue in order and then
 * calls Continue for what depends on time or repeats in each frame.
 */
#include "engine/input/input.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/input/box_collider.h"

namespace bw {

void InputSystem::Dispatch() {
  frame_ = {};
  for (; !queue_.empty(); queue_.pop_front()) Handle(queue_.front());
  // Runs once after the queue, so a drag gets one update however many moves came in.
  Continue();
}

void InputSystem::Handle(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case Down: return Press(event.position);
    case Move: return MoveTo(event.position);
    // Moving first lets a quick swipe, whose only distant position is that of the Up, still count
    // as a drag and not as a tap.
    case Up: MoveTo(event.position); return Release(true);
    case Cancel: return Release(false);
    case Wheel: return Scroll(event.position, event.notches);
    case Back: frame_.backReleased = !modal; return;
    case Text: return Type(event.text);
    case Backspace: return Type("\b");
    case Enter: frame_.enterPressed = !modal; return;
  }
}

template <class Call>
void InputSystem::Broadcast(Call call) {
  for (GestureListener* listener : World::Current().root().GetInChildren<GestureListener>()) {
    const GameObject& object = listener->gameObject();
    if (object.activeInHierarchy() && (!audience_ || object.IsUnder(*audience_))) Guarded([&] { call(*listener); });
  }
}

void InputSystem::Press(Vec2 position) {
  // A new press cuts short a touch that has not ended, so its listeners still hear an end.
  Release(false);
  touch_ = Touch::Resting;
  start_ = position_ = position;
  startTime_ = clock::Now();
  audience_ = modal;
  const Gesture gesture = Here();
  pressed_ = gesture.selection;
  Broadcast([&](GestureListener& listener) { listener.OnFingerDown(gesture); });
}

void InputSystem::MoveTo(Vec2 position) {
  position_ = position;
  if (touch_ == Touch::None || touch_ == Touch::Dragging) return;
  // The threshold scales with the camera: at 1.5 pixels per unit it is 60 pixels, and exactly 60
  // does not drag yet. A held touch can still pass it.
  if (Length(position - start_) <= kDragThreshold * MainCamera().PixelsPerUnit()) return;
  touch_ = Touch::Dragging;
  Broadcast([&](GestureListener& listener) { listener.OnDrag(AtStart(), DragPhase::Started); });
}

void InputSystem::Release(bool isDeliberate) {
  // Cleared before the broadcasts, so listeners already see the finger as up and a nested Release
  // does nothing.
  const Touch touch = std::exchange(touch_, Touch::None);
  if (touch == Touch::None) return;
  frame_.fingerReleased = true;
  // A touch that was cut short lands on nothing, so it drops no card and clicks no button.
  const Gesture gesture = isDeliberate ? Here() : Gesture{nullptr, position_};
  if (touch == Touch::Dragging) {
    Broadcast([&](GestureListener& listener) { listener.OnDrag(gesture, DragPhase::Ended); });
  }
  Broadcast([&](GestureListener& listener) { listener.OnFingerUp(gesture); });
  if (touch == Touch::Resting && isDeliberate) {
    Broadcast([&](GestureListener& listener) { listener.OnTap(AtStart()); });
  }
}

void InputSystem::Scroll(Vec2 position, float notches) {
  // Scrolling overwrites the position and audience, which belong to the touch while a finger is
  // down.
  if (isFingerDown()) return;
  position_ = position;
  audience_ = modal;
  const Gesture gesture = Here();
  Broadcast([&](GestureListener& listener) { listener.OnWheel(gesture, notches); });
}

void InputSystem::Type(std::string_view keys) {
  if (!modal) frame_.typed += keys;
}

void InputSystem::Continue() {
  // A modal that appears during a touch cancels it. `audience_` is still the old one, so those who
  // heard the start also hear the end.
  if (modal && modal != audience_) Release(false);
  if (touch_ == Touch::Dragging) {
    const Gesture gesture = Here();
    Broadcast([&](GestureListener& listener) { listener.OnDrag(gesture, DragPhase::Updated); });
  } else if (touch_ == Touch::Resting && clock::Now() - startTime_ + clock::kTolerance >= kLongPressSeconds) {
    // Leaving Resting makes the long press fire once and rules out a tap on release.
    touch_ = Touch::Held;
    Broadcast([&](GestureListener& listener) { listener.OnLongPress(AtStart()); });
  }
}

Gesture InputSystem::Here() const { return {Pick(MainCamera().ScreenToWorld(position_)), position_}; }

}  // namespace bw
