/*
 * Sinks and shrinks the object when a touch selects it, and springs it back once no finger is
 * down.
 */
#include "game/shell/menu/button_press.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"

namespace bw {

void buttonPress::OnFingerDown(const Gesture& gesture) {
  if (gesture.selection != &gameObject()) return;
  mouseDown = true;
  Audio().Play("button");
  if (!pressAnim) return;
  tween::MoveLocalY(this, gameObject().localPosition.y - 10, 0.2f, Ease::OutSine);
  tween::Scale(this, 0.98f, 0.2f, Ease::OutSine);
}

void buttonPress::Update() {
  if (!mouseDown || Input().isFingerDown()) return;
  mouseDown = false;
  if (!pressAnim) return;
  // Returns to the height noted in Start, so a press during an unfinished return cannot shift the
  // button for good.
  tween::MoveLocalY(this, orgY, 0.3f, Ease::OutBack);
  tween::Scale(this, 1.0f, 0.3f, Ease::OutBack);
}

}  // namespace bw
