#pragma once

#include "engine/core/game_object.h"

// The effects of unlocking a card and of opening a chest.
namespace bw::guild {

enum class Scraps { Sparks, Links, Paper, Stars };

// Bursts from where `source` stands, and clears itself away.
void Scatter(Scraps scraps, Node source, int order);
// Arrows that rise from a card that has gained a level.
void ShowLevelUp(GameObject& card, int order);
// Holds something up in front of the player, at a world position: what hangs under it bobs before turning rays.
GameObject& AddFloater(GameObject& parent, Vec3 position, float raysScale, int raysOrder);
// Fades its rays out.
void DimFloater(GameObject& floater);

}  // namespace bw::guild
