#include "game/presentation/effects/timers.h"

#include "engine/core/pool.h"

namespace bw {

Routine PoolAfterTime::CoReturn() {
  co_await Seconds{time};
  Despawn(this);
}

Routine DestroyAfterTime::CoDestroy() {
  co_await Seconds{timeToDestroy};
  Destroy(this);
}

}  // namespace bw
