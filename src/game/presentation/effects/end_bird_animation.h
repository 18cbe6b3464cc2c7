#pragma once

#include "engine/core/game_object.h"

namespace bw {

class SortingLayerExposed;
class Sprite;

// The thief's bird, which crosses the table once each time it is spawned under the game anchor.
class EndBirdAnimation : public Component {
 public:
  Ref<Sprite> bird, shadow;
  // Its trail.
  Ref<SortingLayerExposed> part;

 private:
  void OnSpawned() override { StartRoutine(CoFly()); }
  Routine CoFly();
};

}  // namespace bw
