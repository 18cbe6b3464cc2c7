#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Makes its object bob gently for as long as it exists.
class CardUnlockFloater : public Component {
 private:
  void Start() override { StartRoutine(CoFloat()); }
  Routine CoFloat();
};

}  // namespace bw
