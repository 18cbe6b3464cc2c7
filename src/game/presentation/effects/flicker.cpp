/*
 * Drives the glows' alphas with one endless routine that fades them towards a random value from
 * the first range, then from the second. ToggleFlicker suspends, resumes or starts that routine,
 * and the subclasses only supply ranges and easing.
 */
#include "game/presentation/effects/flicker.h"

#include "engine/core/random.h"
#include "engine/core/tween.h"

namespace bw {
namespace {

constexpr Range kFlameHalfCycle{0.45f, 0.8f};

float Draw(Range range) { return random::Float(range.from, range.to); }

}  // namespace

void Flicker::ToggleFlicker(bool active) {
  if (active == canFlicker) return;
  canFlicker = active;
  if (!active) {
    flickerRoutine_.Suspend();
    // The fades run apart from the routine, so suspending it alone would let them carry on to
    // their targets.
    for (const Glow& glow : glows_) tween::Kill(*glow.sprite);
  } else if (flickerRoutine_.IsRunning()) {
    flickerRoutine_.Resume();
  } else {
    flickerRoutine_ = StartRoutine(CoFlicker());
  }
}

Routine Flicker::CoFlicker() {
  while (canFlicker) {
    const float time = Draw(halfCycle_);
    for (const Glow& glow : glows_) tween::Fade(glow.sprite, Draw(glow.first), time, Ease::InSine);
    // The extra hundredth lets the first fade finish before the second takes over the same sprite;
    // a time of 0.6 gives a cycle of 1.21 seconds.
    co_await Seconds{time + 0.01f};
    for (const Glow& glow : glows_) tween::Fade(glow.sprite, Draw(glow.second), time, secondEase_);
    co_await Seconds{time};
  }
}

CardLightFlicker::CardLightFlicker(Sprite& lightSprite, bool isBorder)
    : Flicker(
          {isBorder ? Glow{lightSprite, {0.1f, 0.3f}, {0.2f, 0.66f}} : Glow{lightSprite, {0.05f, 0.1f}, {0.1f, 0.3f}}},
          kFlameHalfCycle, Ease::OutSine) {}

TorchFlicker::TorchFlicker(Sprite& lightSprite, Range low, Range high)
    : Flicker({{lightSprite, low, high}}, kFlameHalfCycle, Ease::InSine) {}

}  // namespace bw
