/*
 * Runs one flight per spawn as a routine, from below the screen's left side up to the right, with
 * the sound half a second in.
 */
#include "game/presentation/effects/end_bird_animation.h"

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/shell/ui_utility.h"

namespace bw {

Routine EndBirdAnimation::CoFly() {
  bird->gameObject().localRotation = shadow->gameObject().localRotation = -20;
  gameObject().localPosition = {-900, -UIUtility::GetScreenHeight() - 200, 0};
  bird->sortingOrder = NextBand() + 105;
  shadow->sortingOrder = bird->sortingOrder - 1;
  part->UpdateOrder(bird->sortingOrder);
  tween::MoveLocal(this, {900, 2000, 0}, 2, Ease::InOutSine);
  co_await Seconds{0.5f};
  Audio().Play("birdSwoosh");
  // Counted from the sound, so the bird despawns 5.5 seconds after its start, well after the
  // 2-second tween has ended.
  co_await Seconds{5};
  Despawn(this);
}

}  // namespace bw
