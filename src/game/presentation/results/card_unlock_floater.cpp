/*
 * Bobs the object between its starting height, read once so that no drift builds up, and 20 units
 * above it, with a new random tilt for each two-second leg.
 */
#include "game/presentation/results/card_unlock_floater.h"

#include "engine/core/random.h"
#include "engine/core/tween.h"

namespace bw {

Routine CardUnlockFloater::CoFloat() {
  constexpr float kSeconds = 2;
  const float rest = gameObject().localPosition.y;
  for (bool isRising = true;; isRising = !isRising) {
    tween::MoveLocalY(this, isRising ? rest + 20 : rest, kSeconds, Ease::InOutSine);
    tween::Rotate(this, static_cast<float>(random::Int(-1, 1)), kSeconds, Ease::InOutSine);
    co_await Seconds{kSeconds};
  }
}

}  // namespace bw
