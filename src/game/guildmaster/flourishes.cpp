#include "game/guildmaster/flourishes.h"

#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "game/presentation/effects/timers.h"
#include "game/shell/decor/idle_motion.h"

namespace bw::guild {
namespace {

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

void Scatter(Scraps scraps, Node source, int order) {
  Instantiate([&](GameObject& root) {
    root.localPosition = source.object->position();
    root.Add<DestroyAfterTime>(kEffectSeconds);
    AddParticles(root, SettingsOf(scraps), {0, 0, 0}, order);
  });
}

void ShowLevelUp(GameObject& card, int order) {
  Sprite& arrows = AddSprite(card, "updateUnlocked", {0, 150, 0}, order);
  arrows.gameObject().Add<DestroyAfterTime>(kEffectSeconds);
  tween::Scale(arrows, 2.2f, 0.5f, Ease::OutBack);
  tween::MoveLocalBy(arrows, {0, 160}, 1.4f, Ease::OutSine);
  tween::Fade(arrows, 0, 1.4f, Ease::InExpo);
}

GameObject& AddFloater(GameObject& parent, Vec3 position, float raysScale, int raysOrder) {
  GameObject& floater = parent.AddChild("floater");
  floater.SetPosition(position);
  Animate(floater, {.seconds = 2.6f, .drift = {0, 12}});
  Sprite& rays = AddGlow(floater, "shine", kWhite.WithA(0), {0, 0, 0}, raysOrder);
  rays.gameObject().SetScale(raysScale);
  tween::Fade(rays, 0.8f, 0.5f, Ease::OutSine);
  Animate(rays, {.spin = 10});
  return floater;
}

void DimFloater(GameObject& floater) { tween::Fade(floater.FindChild("shine")->Get<Sprite>(), 0, 0.2f, Ease::OutSine); }

}  // namespace bw::guild
