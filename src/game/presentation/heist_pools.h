#pragma once

#include "engine/core/pool.h"

namespace bw {

// The heist scene's three pools. Asking for one that the heist's end has destroyed is a reported failure.
// "Pool": "cardTemplate", "cardPlayer", icons, labels, bubbles, effects and the pause menu.
Pool& GamePool();
// "ChestPool": "cardChest". It outlives the heist, because the result screen shows the chest.
Pool& ChestPool();
// "AnimationPool": the animated figures and the equipment's effect clips.
Pool& AnimationPool();

// Their templates.
void BuildGamePool(GameObject& root);
void BuildChestPool(GameObject& root);
void BuildAnimationPool(GameObject& root);

}  // namespace bw
