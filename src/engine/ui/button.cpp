/*
 * Turns finger gestures into clicks: a press on this object sets isPressed_, a drag may withdraw
 * it, and a release on the same object emits the click if it still stands.
 */
#include "engine/ui/button.h"

#include "engine/input/box_collider.h"
#include "engine/ui/scroll_area.h"

namespace bw {

void Button::Bind(std::string handlerName, const Object& owner, std::function<void()> call) {
  handler_ = std::move(handlerName);
  // A fresh signal drops the earlier handler, so one click does not call both.
  onClick_ = {};
  onClick_.Connect(owner, std::move(call));
}

void Button::SetInteractable(bool interactable) {
  // The collider holds this state; without one the call does nothing and IsInteractable answers
  // false.
  if (auto* collider = Get<BoxCollider>()) collider->enabled = interactable;
}

bool Button::IsInteractable() const {
  const auto* collider = Get<BoxCollider>();
  return collider && collider->enabled;
}

void Button::OnFingerDown(const Gesture& gesture) { isPressed_ = gesture.selection == &gameObject(); }

void Button::OnFingerUp(const Gesture& gesture) {
  if (std::exchange(isPressed_, false) && gesture.selection == &gameObject()) onClick_.Emit();
}

void Button::OnDrag(const Gesture&, DragPhase phase) {
  if (!isPressed_ || phase != DragPhase::Started) return;
  // Once a pressed scroll area further up takes part in the drag, the release must not click as
  // well.
  for (const GameObject* above = gameObject().parent(); above; above = above->parent()) {
    if (const auto* area = above->Get<ScrollArea>(); area && area->isPressed()) isPressed_ = false;
  }
}

}  // namespace bw
