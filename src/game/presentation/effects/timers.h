#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Returns its object to its pool a fixed time after each spawn.
class PoolAfterTime : public Component {
 public:
  explicit PoolAfterTime(float seconds) : time(seconds) {}

  float time;

 private:
  void OnSpawned() override { StartRoutine(CoReturn()); }
  Routine CoReturn();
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
