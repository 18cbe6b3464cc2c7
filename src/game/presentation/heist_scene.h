#pragma once

#include "engine/core/game_object.h"

namespace bw {

// The heist's table, and the one object that carries all of its controllers.
void BuildHeistScene(GameObject& root);

}  // namespace bw
