#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/input/gesture_listener.h"

namespace bw {

class Text;

// One line of typed text. A press on the BoxCollider of its object gives it the focus; one elsewhere takes it away.
class TextField : public GestureListener {
 public:
  Ref<Text> label;
  // Optional: shown while the field is empty, and a caret that blinks after the (centred) label while it has focus.
  Ref<GameObject> placeholder;
  Ref<GameObject> caret;
  // In characters.
  int maxLength = 32;
  bool hasFocus = false;

  const std::string& text() const { return text_; }
  // Tells onChange when the text differs.
  void SetText(std::string text);

  Signal<> onChange;
  Signal<> onEnter;

 private:
  void OnFingerDown(const Gesture& gesture) override;
  void Update() override;
  void TakeKeys();

  std::string text_;
};

}  // namespace bw
