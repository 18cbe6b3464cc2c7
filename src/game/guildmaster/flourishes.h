#pragma once

#include "engine/core/game_object.h"

// The effects of unlocking a card and of opening a chest.
namespace bw::guild {

enum class Scraps { Sparks, Links, Paper, Stars };

// Bursts from where `source` stands, and clears itself away.
GameObject& Scatter(Scraps scraps, Node source, int order);
// Arrows that rise from a card that has gained a level.
void ShowLevelUp(GameObject& card, int order);
// Bobs in the middle of the screen, with whatever is hung under it. It shows turning rays, `raysX` to the right.
GameObject& AddFloater(GameObject& parent, float raysX, float raysScale, int raysOrder);
// Fades its rays out.
void DimFloater(GameObject& floater);

}  // namespace bw::guild
