#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/input/gesture_listener.h"

namespace bw {

// What the window, or the test driver, reports. Only one finger counts.
struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel, Back, Text, Backspace, Enter };

  Kind kind;
  Vec2 position{0, 0};
  float notches = 0;
  std::string text;
};

// Turns raw events into gestures and per-frame key state.
class InputSystem : public Service<InputSystem> {
 public:
  static constexpr float kLongPressSeconds = 1.0f;
  // How far, in design units, a finger may wander before it drags.
  static constexpr float kDragThreshold = 40;

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }
  // Hands the queued events to the scene; called once per frame.
  void Dispatch();

  bool isFingerDown() const { return touch_ != Touch::None; }
  Vec2 fingerPosition() const { return position_; }

  // These hold for one frame.
  bool fingerReleased() const { return frame_.fingerReleased; }
  bool backReleased() const { return frame_.backReleased; }
  bool enterPressed() const { return frame_.enterPressed; }
  // In order; a backspace is '\b'.
  const std::string& typed() const { return frame_.typed; }

  // While set, only listeners at or below this object hear gestures, and all keys are swallowed.
  Ref<GameObject> modal;

 private:
  enum class Touch { None, Resting, Held, Dragging };

  void Handle(const InputEvent& event);
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release(bool isDeliberate);
  void Scroll(Vec2 position, float notches);
  void Type(std::string_view keys);
  void Continue();
  Gesture Here() const;
  Gesture AtStart() const { return {pressed_, start_}; }
  template <class Call>
  void Broadcast(Call call);

  std::deque<InputEvent> queue_;
  Touch touch_ = Touch::None;
  Vec2 position_{0, 0};
  Vec2 start_{0, 0};
  double startTime_ = 0;
  Ref<GameObject> pressed_;
  // What `modal` was when the touch began: a touch is heard by the same listeners to its end.
  Ref<GameObject> audience_;
  struct {
    bool fingerReleased = false, backReleased = false, enterPressed = false;
    std::string typed;
  } frame_;
};

inline InputSystem& Input() { return InputSystem::Current(); }

}  // namespace bw
