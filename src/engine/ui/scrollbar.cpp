/*
 * Places a thumb by a value from 0 to 1. In each LateUpdate a held bar drives its area, and
 * otherwise the area drives the bar. SetValue emits onChange only when the value differs, so this
 * constant copying stays quiet.
 */
#include "engine/ui/scrollbar.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_area.h"

namespace bw {

void Scrollbar::SetValue(float value) {
  value = Clamp01(value);
  if (thumb) thumb->localPosition.y = -value * length;
  if (std::exchange(value_, value) != value) onChange.Emit(value);
}

void Scrollbar::OnFingerDown(const Gesture& gesture) { isHeld_ = gesture.selection == &gameObject(); }

void Scrollbar::LateUpdate() {
  if (isHeld_ && length > 0) {
    const Vec3 finger = gameObject().ToWorld().Undo(MainCamera().ScreenToWorld(Input().fingerPosition()));
    SetValue(-finger.y / length);
    if (!area) return;
    // Otherwise a glide or spring would pull the content away from the thumb.
    area->Stop();
    area->SetValue(value_);
  } else if (area) {
    SetValue(area->value());
  }
}

}  // namespace bw
