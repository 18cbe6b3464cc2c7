/*
 * Furnishes the bench with the room, its small moving things and the guild master's figure.
 * Everything hangs on `bench`, with sort orders from 2 to 5 for the decor, so that the glows lie
 * behind their flames and the dust in front. The figure is scaled to the space above the bench,
 * and its animation controller is handed to the scene.
 */
#include <algorithm>

#include "engine/graphics/build.h"
#include "game/guildmaster/guild_master_animation_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/scene_parts.h"
#include "game/shell/decor/idle_motion.h"

namespace bw::guild {
namespace {

constexpr Color kCandlelight = Color::Hex(0xffa23c);
constexpr float kFigureHeight = 730;
constexpr float kLargestFigure = 1.22f;

// Flame and glow share a phase but not a period. The callers pass a different phase for each
// candle, so that the three don't flicker in step.
void AddFlame(GameObject& bench, Vec2 wick, float phase) {
  Sprite& glow = AddGlow(bench, "glow", kCandlelight.WithA(0.34f), {wick.x, wick.y + 26, 0}, 3);
  glow.gameObject().SetScale(0.8f);
  Animate(glow, {.seconds = 1.3f, .phase = phase, .dim = 0.3f, .flicker = true});
  Animate(AddSprite(bench, "guildFlame", {wick, 0}, 4),
          {.seconds = 0.9f, .phase = phase, .sway = 5, .swell = {0.05f, 0.12f}, .flicker = true});
}

void AddDust(GameObject& bench) {
  AddParticles(bench,
               {.sprite = "particleDot",
                .additive = true,
                .rate = 3,
                .box = {1200, 700},
                .lifetime = {4, 7},
                .speed = {6, 20},
                .size = {0.15f, 0.4f},
                .color = kCandlelight,
                .fadeIn = 0.3f},
               {0, 420, 0}, 5);
}

}  // namespace

void AddWorkshop(GuildMasterController& scene, GameObject& bench, float headroom) {
  AddSprite(bench, "guildRoom");
  Animate(AddSprite(bench, "guildKeyRing", {455, 760, 0}, 2), {.seconds = 4, .sway = 2.5f});
  Animate(AddSprite(bench, "guildCat", {-190, -800, 0}, 2), {.seconds = 3.4f, .swell = {0.006f, 0.03f}});
  AddFlame(bench, {-520, 262}, 0);
  AddFlame(bench, {-458, 196}, 0.4f);
  AddFlame(bench, {512, 238}, 0.7f);
  AddDust(bench);

  // He takes whatever room the screen leaves him.
  GameObject& figure = bench.AddChild("GuildMasterFigure");
  // A headroom of 584 gives 584 / 730 = 0.8; one of 1000 would give 1.37 and is held at 1.22.
  figure.SetScale(std::min(headroom / kFigureHeight, kLargestFigure));
  // Must run before the `Get` below, which looks for the controller on the figure.
  BuildGuildMasterFigure(figure);
  scene.guildMasterAnimationController = figure.Get<GuildMasterAnimationController>();
}

}  // namespace bw::guild
