#pragma once

#include "engine/core/game_object.h"

namespace bw {

// How long a short effect stays out of its pool, in seconds.
inline constexpr float kEffectTime = 1.5f;

// Start it on the effect itself, so that it ends if the effect is returned sooner.
Routine CoReturnToPool(Ref<Component> effect, float seconds);

// Returns its object to its pool a fixed time after each spawn.
class PoolAfterTime : public Component {
 public:
  explicit PoolAfterTime(float seconds) : time(seconds) {}

  float time;

 private:
  void OnSpawned() override { StartRoutine(CoReturnToPool(this, time)); }
};

// The timer of a treasure's twinkle.
class RemoveSparkParticle : public PoolAfterTime {
 public:
  RemoveSparkParticle() : PoolAfterTime(kEffectTime) {}
};

// Destroys its object a fixed time after its first frame.
class DestroyAfterTime : public Component {
 public:
  explicit DestroyAfterTime(float seconds = 1) : timeToDestroy(seconds) {}

  float timeToDestroy;

 private:
  void Start() override { StartRoutine(CoDestroy()); }
  Routine CoDestroy();
};

}  // namespace bw
