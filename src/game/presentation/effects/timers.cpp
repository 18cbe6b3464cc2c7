/*
 * Waits out a delay, then either returns an object to its pool or destroys it.
 */
#include "game/presentation/effects/timers.h"

#include "engine/core/pool.h"

namespace bw {

Routine CoReturnToPool(Ref<Component> effect, float seconds) {
  co_await Seconds{seconds};
  Despawn(effect);
}

Routine DestroyAfterTime::CoDestroy() {
  co_await Seconds{timeToDestroy};
  Destroy(this);
}

}  // namespace bw
