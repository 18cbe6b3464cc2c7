#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Prepares what holds for the whole run, then goes on to the intro or offers to resume an interrupted heist. Its
// object hangs from the scene's top anchor.
class SplashController : public Component {
 public:
  // What the scene shows until the intro, or the sleeping town behind the resume menu, takes over.
  Ref<GameObject> titleCard;

 private:
  void Awake() override;
  void Start() override;
  Routine CoStart();
};

// The first scene. It also carries everything that survives scene changes.
void BuildSplashScene(GameObject& root);

}  // namespace bw
