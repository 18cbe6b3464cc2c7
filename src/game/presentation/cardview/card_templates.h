#pragma once

#include "engine/core/game_object.h"

namespace bw {

inline constexpr Vec2 kCardSize{310, 470};

// A blank card with its rules and its view: any board, chest or equipment card, and the thief's.
void BuildCard(GameObject& root);
void BuildThiefCard(GameObject& root);

}  // namespace bw
