/*
 * Dresses painted scenes with lights, flames, smoke and motes. Lights and flames are single
 * sprites handed to IdleMotion, with a phase drawn from their place, so a scene looks alike each
 * time it is built. Smoke and motes are left to particle emitters.
 */
#include "game/shell/decor/scenery.h"

#include "engine/graphics/build.h"

namespace bw {
namespace {

// Keeps neighbouring flames out of step.
float PhaseAt(Vec2 at) { return (at.x + at.y) / 317; }

}  // namespace

void AddLight(GameObject& parent, Vec2 at, float diameter, int order, Color color) {
  Sprite& glow = AddGlow(parent, "glow", color, {at, 0}, order);
  // Scales by the sprite's own width: one 100 units wide needs a scale of 3 for a diameter of 300.
  glow.gameObject().SetScale(diameter / glow.size().x);
  // A light at (100, 58.5) begins half a swing in, as 158.5 / 317 is 0.5.
  Animate(glow, {.seconds = 1.7f, .phase = PhaseAt(at), .dim = 0.35f, .flicker = true});
}

void AddFlame(GameObject& parent, Vec2 at, float scale, int order) {
  GameObject& flame = AddSprite(parent, "sceneryFlame", {at, 0}, order).gameObject();
  // IdleMotion notes this scale when it starts and swells around it.
  flame.SetScale(scale);
  // The opposite signs make the flame thinner as it grows taller: at a wave of 1 it is 0.92 as
  // wide and 1.14 as high.
  Animate(flame, {.seconds = 1.1f, .phase = PhaseAt(at), .sway = 7, .swell = {-0.08f, 0.14f}, .flicker = true});
}

void AddSmoke(GameObject& parent, Vec2 at, int order) {
  // The directions spread 8 degrees to either side of 90, and the sideways pull then bends the
  // plume.
  AddParticles(parent,
               {.sprite = "particleSmoke",
                .rate = 2.5f,
                .lifetime = {4, 5},
                .speed = {50, 70},
                .direction = {82, 98},
                .gravity = {14, 0},
                .size = {0.35f, 0.5f},
                .endSize = 3.5f,
                .rotation = {0, 360},
                .spin = {-20, 20},
                .color = Color::Hex(0x9aa6e0).WithA(0.22f),
                .fadeOut = 0.8f},
               {at, 0}, order);
}

void AddMotes(GameObject& parent, Vec2 at, Vec2 size, Color color, int order) {
  // The low speeds and slight pull let the specks drift within and around a box of the given size.
  AddParticles(parent,
               {.sprite = "particleDot",
                .additive = true,
                .rate = 4,
                .box = size,
                .lifetime = {3, 5},
                .speed = {8, 26},
                .gravity = {0, 5},
                .size = {0.12f, 0.3f},
                .color = color,
                .fadeIn = 0.4f},
               {at, 0}, order);
}

}  // namespace bw
