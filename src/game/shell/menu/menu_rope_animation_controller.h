#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Swings a menu's body from side to side as it drops in.
class MenuRopeAnimationController : public Component {
 public:
  Ref<GameObject> menuBody;

  Routine CoSwingMenu();
};

}  // namespace bw
