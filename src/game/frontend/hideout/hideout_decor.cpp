/*
 * Animates the hideout's hourglass, bobbing hand and goblin, the last two with routines that loop
 * without end.
 */
#include "game/frontend/hideout/hideout_decor.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/renderer.h"

namespace bw {

void HourGlassController::Awake() {
  SetSortingOrder(this, sortingOrder);
  Show(0.5f);
}

// A share of 0.25 shows frame 25, and 1.7 is clamped to 1 and shows frame 100.
void HourGlassController::Show(float share) { hourglassClip->GotoAndStop(RoundToInt(Clamp01(share) * 100)); }

void IndicatorAnimation::Display() {
  StopAllRoutines();
  tween::Kill(gameObject());
  StartRoutine(CoAnimate());
}

Routine IndicatorAnimation::CoAnimate() {
  // The moves below are relative, so the start is set anew: from 117 down to 97, then back up.
  gameObject().localPosition = {0, 117, 0};
  for (float step = -20;; step = -step) {
    tween::MoveLocalBy(this, {0, step}, 1, Ease::InOutSine);
    co_await Seconds{1};
  }
}

void GoblinAnimationController::Start() {
  Audio().Play("hideoutIntro");
  SetSortingOrder(this, sortingOrder);
}

Routine GoblinMainAnim::CoAnim() {
  while (true) {
    ScaleBoth(0.95f, 1, Ease::OutSine);
    // The wait outlasts the 1 second tween, which leaves a rest of 0.2 seconds, and later one of
    // 0.7.
    co_await Seconds{1.2f};
    ScaleBoth(1, 1.3f, Ease::InSine);
    co_await Seconds{2};
  }
}

void GoblinMainAnim::ScaleBoth(float height, float seconds, Ease ease) {
  for (const Ref<GameObject>& part : {front, back}) tween::Scale(part, Vec2{1, height}, seconds, ease);
}

}  // namespace bw
