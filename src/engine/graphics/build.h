#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"

// Shorthands for scenes and templates. Each makes a child of `parent` at the local position `at`, with one renderer
// of that sort order. A sprite's object is named after the sprite.
namespace bw {

Sprite& AddSprite(GameObject& parent, std::string_view sprite, Vec3 at = {0, 0, 0}, int order = 0);
// An additive sprite.
Sprite& AddGlow(GameObject& parent, std::string_view sprite, Color color, Vec3 at = {0, 0, 0}, int order = 0);
SlicedSprite& AddSliced(GameObject& parent, std::string_view sprite, Vec2 size, Vec3 at = {0, 0, 0}, int order = 0);
TiledSprite& AddTiled(GameObject& parent, std::string_view sprite, Vec2 size, Vec3 at = {0, 0, 0}, int order = 0);
ColorRect& AddRect(GameObject& parent, Color color, Vec2 size, Vec3 at = {0, 0, 0}, int order = 0);
Text& AddText(GameObject& parent, std::string text, const TextStyle& style, Vec3 at = {0, 0, 0}, int order = 0);
ParticleSystem& AddParticles(GameObject& parent, ParticleSettings settings, Vec3 at = {0, 0, 0}, int order = 0);

}  // namespace bw
