/*
 * Takes effects and debris from the game pool, places them and sets where they are drawn. Callers
 * of Spawn and ScatterGems bring their own order, while the trap, glass, growth and water effects
 * ask NextBand for one and add a fixed offset. Nothing here gives an object back: returning to the
 * pool is left to the effects themselves.
 */
#include "game/presentation/effects/effects.h"

#include "engine/core/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_animator.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/effects/debris.h"
#include "game/presentation/effects/particle_controllers.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/presentation/heist_pools.h"

namespace bw::effects {
namespace {

void Drop(std::string_view name, Vec2 position, int order) {
  auto& piece = GamePool().Spawn<Debris>(name, Table().CardsAnchor);
  piece.gameObject().SetPosition({position, 0});
  piece.SetOrder(order);
}

}  // namespace

GameObject& Spawn(std::string_view name, Node parent, Vec3 position, int order) {
  GameObject& effect = GamePool().Spawn(name, parent);
  effect.SetPosition(position);
  // The result of Get is used unchecked, so a template spawned through here must carry a
  // SortingLayerExposed.
  effect.Get<SortingLayerExposed>()->UpdateOrder(order);
  return effect;
}

void SpawnTrapEffect(std::string_view name, Vec3 position) {
  const int order = NextBand() + 51;
  GameObject& effect = GamePool().Spawn(name, Table().CardsAnchor);
  effect.SetPosition(position);
  // Display gives each particle system its own order and starts the return timer. An UpdateOrder
  // after it would overwrite those orders with a single one, so this path leaves first.
  if (auto* controller = effect.Get<TrapParticleController>()) return controller->Display(order);
  effect.Get<SortingLayerExposed>()->UpdateOrder(order);
}

void ScatterGems(Vec3 center, int count, int order, int orderStep) {
  constexpr float kSpread = 100;
  for (int i = 0; i < count; ++i) {
    const float x = center.x + random::Float(-kSpread, kSpread);
    Drop("diamond", {x, center.y + random::Float(-kSpread, kSpread)}, order + i * orderStep);
  }
}

void ScatterGlass(Vec3 trapPosition) {
  const int order = NextBand() + 50;
  // The count is drawn once, before the loop; in the condition it would be rolled again for each
  // shard.
  for (int i = 0, count = random::Int(4, 10); i < count; ++i) {
    Drop("glas", {trapPosition.x + random::Float(-50, 50), trapPosition.y - 130}, order + i);
  }
}

void ShowGrowth(Node card) {
  // The offset is in the card's own space, so the 150 units turn and scale with the card.
  const Vec3 position = card.object->ToWorld().Apply({0, 150, 0});
  Spawn("chestLevelAnim", card, position, NextBand() + 10).Get<SpriteAnimator>()->Play();
}

void SplashWater(Node card) {
  auto& splash = GamePool().Spawn<waterSplashController>("waterSplashAnim", card);
  splash.sprite->sortingOrder = NextBand() + 10;
  splash.part->sortingOrder = splash.sprite->sortingOrder + 1;
  splash.anim->Play();
}

void ReleaseBird() { GamePool().Spawn("endBird", Table().GameAnchor); }

}  // namespace bw::effects
