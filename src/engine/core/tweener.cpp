/*
 * Holds the tweens in the order they were added and calls each one's step with its eased progress.
 * Ending or killing a tween only empties its owner; the entry itself is erased at the end of Step,
 * so the indexes stay valid while steps run.
 */
#include "engine/core/tweener.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace bw {

void Tweener::Add(const Object& owner, double now, float seconds, Ease ease, std::function<void(float)> step) {
  tweens_.push_back({Lifetime(owner), now, seconds, ease, std::move(step)});
}

void Tweener::Step(double now) {
  // By index, with the step moved out: it may start further tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& tween = tweens_[i];
    const double elapsed = now - tween.start;
    // A tween started during this pass has no time elapsed yet and waits for the next frame.
    if (elapsed <= 0 || !tween.owner.Holds()) continue;
    // A duration of 0 is caught here too, before the division below.
    const bool isLast = elapsed + clock::kTolerance >= tween.seconds;
    // The last step gets exactly 1, whatever the ease would give.
    const float progress = isLast ? 1 : Evaluate(tween.ease, static_cast<float>(elapsed / tween.seconds));
    if (isLast) tween.owner = {};
    auto step = std::move(tween.step);
    Guarded([&] { step(progress); });
    // Looked up again, because a tween added by the step may have moved the list and left `tween`
    // dangling.
    tweens_[i].step = std::move(step);
  }
  std::erase_if(tweens_, [](const Tween& tween) { return !tween.owner.Holds(); });
}

void Tweener::Kill(const Object& owner) {
  for (Tween& tween : tweens_) {
    if (tween.owner.owner() == &owner) tween.owner = {};
  }
}

void Tweener::KillAll() {
  for (Tween& tween : tweens_) tween.owner = {};
}

bool Tweener::IsTweening(const Object& owner) const {
  return std::ranges::any_of(tweens_,
                             [&](const Tween& tween) { return tween.owner.owner() == &owner && tween.owner.Holds(); });
}

}  // namespace bw
