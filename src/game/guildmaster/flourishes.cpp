/*
 * Makes short-lived effects out of particles, sprites and tweens. Bursts and level-up arrows carry
 * a timer that destroys them, so callers needn't clean up, but a reference returned by Scatter
 * must not be used beyond that. A floater gets no such timer here and stays until something else
 * removes it.
 */
#include "game/guildmaster/flourishes.h"

#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/graphics/sprite_animator.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/presentation/effects/timers.h"
#include "game/presentation/results/card_unlock_floater.h"
#include "game/shell/decor/idle_motion.h"

namespace bw::guild {
namespace {

// Longer than the particles here live, at most 1.4 seconds, so no burst is cut off.
constexpr float kEffectSeconds = 2;

ParticleSettings Glitter(const char* sprite, int count, float speed) {
  return {.sprite = sprite,
          .additive = true,
          .bursts = {{0, count}},
          .lifetime = {0.5f, 1.1f},
          .speed = {speed / 3, speed},
          .drag = 2.5f,
          .size = {0.5f, 1.2f},
          .endSize = 0.3f,
          .spin = {-180, 180},
          .color = Color::Hex(0xffd977),
          .fadeIn = 0};
}

ParticleSettings Debris(const char* sprite) {
  return {.sprite = sprite,
          .bursts = {{0, 22}},
          .box = {380, 520},
          .lifetime = {0.9f, 1.4f},
          .speed = {300, 900},
          .gravity = {0, -2400},
          .size = {0.8f, 1.5f},
          .rotation = {0, 360},
          .spin = {-400, 400},
          .fadeIn = 0,
          .fadeOut = 0.25f};
}

ParticleSettings SettingsOf(Scraps scraps) {
  switch (scraps) {
    case Scraps::Sparks: return Glitter("particleSpark", 18, 900);
    case Scraps::Stars: return Glitter("particleStar", 40, 1700);
    case Scraps::Links: return Debris("guildChainLink");
    case Scraps::Paper: return Debris("guildPaperScrap");
  }
  return {};
}

}  // namespace

GameObject& Scatter(Scraps scraps, Node source, int order) {
  return Instantiate([&](GameObject& root) {
    // The burst isn't hung under the source, so it takes over the position and doesn't follow the
    // source afterwards.
    root.localPosition = source.object->position();
    root.Add<DestroyAfterTime>(kEffectSeconds);
    root.Add<SortingLayerExposed>(order);
    AddParticles(root, SettingsOf(scraps));
  });
}

void ShowLevelUp(GameObject& card, int order) {
  SpriteAnimation rise{.frames = NumberedFrames("chestLevel", 6), .fps = 8};
  // Six frames at 8 a second are through after 0.75 seconds, well before the timer; the empty
  // frame at the end leaves nothing to see.
  rise.frames.emplace_back();
  GameObject& arrows = AddSprite(card, "", {0, 150, 0}, order).gameObject();
  arrows.Add<DestroyAfterTime>(kEffectSeconds);
  arrows.Add<SpriteAnimator>(rise).PlayFromFrame(1);
}

GameObject& AddFloater(GameObject& parent, float raysX, float raysScale, int raysOrder) {
  GameObject& floater = parent.AddChild("floater");
  floater.SetPosition({0, 0, 0});
  floater.Add<CardUnlockFloater>();
  // Starts fully transparent so that the tween below can fade it in. DimFloater finds it again as
  // the child called shine, so the two names must agree.
  Sprite& rays = AddGlow(floater, "shine", kWhite.WithA(0), {raysX, 0, 0}, raysOrder);
  rays.gameObject().SetScale(raysScale);
  tween::Fade(rays, 0.8f, 0.5f, Ease::OutSine);
  Animate(rays, {.spin = 10});
  return floater;
}

void DimFloater(GameObject& floater) { tween::Fade(floater.FindChild("shine")->Get<Sprite>(), 0, 0.2f, Ease::OutSine); }

}  // namespace bw::guild
