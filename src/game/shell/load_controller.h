#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Frees the last scene's textures behind the overlay, then goes on to the scene to load.
class LoadController : public Component {
 private:
  void Start() override { StartRoutine(CoLoad()); }
  void OnDestroy() override;
  Routine CoLoad();
};

void BuildLoadScene(GameObject& root);

}  // namespace bw
