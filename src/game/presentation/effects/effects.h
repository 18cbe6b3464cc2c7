#pragma once

#include <string_view>

#include "engine/core/game_object.h"

// The heist's effects, each in one call. All of them return to their pool by themselves.
namespace bw::effects {

// Takes an effect from the game pool and shows it under `parent` at a world position and a sort order.
GameObject& Spawn(std::string_view name, Node parent, Vec3 position, int order);
// A trap's effect over the cards, on a fresh band: "FlyParticle", "AlertParticle", "FireTrapParticle" or
// "LittleFireParticle".
void SpawnTrapEffect(std::string_view name, Vec3 position);

// Gems burst out around a point. Piece i is drawn at `order` + i * `orderStep`.
void ScatterGems(Vec3 center, int count, int order, int orderStep = 0);
// The shards of a trap that stands at `trapPosition`.
void ScatterGlass(Vec3 trapPosition);
// The flourish on a chest or an equipment card whose value has risen.
void ShowGrowth(Node card);
void SplashWater(Node card);
// The bird that crosses the table when the thief gets away.
void ReleaseBird();

}  // namespace bw::effects
