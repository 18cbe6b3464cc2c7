#pragma once

#include "engine/core/game_object.h"
#include "game/shell/decor/idle_motion.h"

// Small living things for the painted scenes.
namespace bw {

inline constexpr Color kCandlelight = Color::Hex(0xffa63d).WithA(0.45f);

// A flickering pool of light.
void AddLight(GameObject& parent, Vec2 at, float diameter, int order, Color color = kCandlelight);
// Stands on `at`, about 100 units tall at scale 1.
void AddFlame(GameObject& parent, Vec2 at, float scale, int order);
// A chimney's.
void AddSmoke(GameObject& parent, Vec2 at, int order);
// Specks of light that hang in the air: dust, fireflies, embers.
void AddMotes(GameObject& parent, Vec2 at, Vec2 size, Color color, int order);

}  // namespace bw
