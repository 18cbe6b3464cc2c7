#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "engine/input/gesture_listener.h"

namespace bw {

// Calls a named handler when the BoxCollider on its object is pressed and released. Switch that collider off to
// disable it. Inside a scroll area, a swipe that starts on it scrolls instead.
class Button : public GestureListener {
 public:
  // Replaces any earlier handler. The handler goes with its owner.
  void Bind(std::string handlerName, const Object& owner, std::function<void()> call);
  template <class T>
  void Bind(std::string handlerName, T& owner, void (T::*method)()) {
    Bind(std::move(handlerName), owner, [&owner, method] { (owner.*method)(); });
  }

  // Empty while unbound.
  const std::string& handler() const { return handler_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const;

 private:
  void OnFingerDown(const Gesture& gesture) override;
  void OnFingerUp(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture, DragPhase phase) override;
  void OnDisable() override { isPressed_ = false; }

  std::string handler_;
  Signal<> onClick_;
  bool isPressed_ = false;
};

}  // namespace bw
