/*
 * Builds child objects that draw something. The public functions differ in the component they
 * choose and the arguments they pass on; AddRenderer does the shared work of naming, placing and
 * ordering. They return the renderer itself, so a caller can go on setting its fields.
 */
#include "engine/graphics/build.h"

namespace bw {
namespace {

template <class T, class... Args>
T& AddRenderer(GameObject& parent, std::string_view name, Vec3 at, int order, Args&&... args) {
  // The extra arguments go to the component as they came, so a moved string or settings object is
  // not copied on the way here.
  T& renderer = parent.AddChild(std::string(name), at).Add<T>(std::forward<Args>(args)...);
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace

Sprite& AddSprite(GameObject& parent, std::string_view sprite, Vec3 at, int order) {
  // The sprite's name is passed twice, first for the object and then for the component.
  return AddRenderer<Sprite>(parent, sprite, at, order, sprite);
}

Sprite& AddGlow(GameObject& parent, std::string_view sprite, Color color, Vec3 at, int order) {
  Sprite& glow = AddSprite(parent, sprite, at, order);
  glow.color = color;
  glow.additive = true;
  return glow;
}

SlicedSprite& AddSliced(GameObject& parent, std::string_view sprite, Vec2 size, Vec3 at, int order) {
  return AddRenderer<SlicedSprite>(parent, sprite, at, order, sprite, size);
}

TiledSprite& AddTiled(GameObject& parent, std::string_view sprite, Vec2 size, Vec3 at, int order) {
  return AddRenderer<TiledSprite>(parent, sprite, at, order, sprite, size);
}

ColorRect& AddRect(GameObject& parent, Color color, Vec2 size, Vec3 at, int order) {
  // Every rectangle's object gets this same name, so siblings cannot be told apart by it.
  auto& rect = AddRenderer<ColorRect>(parent, "rect", at, order, size);
  rect.color = color;
  return rect;
}

Text& AddText(GameObject& parent, std::string text, const TextStyle& style, Vec3 at, int order) {
  return AddRenderer<Text>(parent, "text", at, order, std::move(text), style);
}

ParticleSystem& AddParticles(GameObject& parent, ParticleSettings settings, Vec3 at, int order) {
  return AddRenderer<ParticleSystem>(parent, "particles", at, order, std::move(settings));
}

}  // namespace bw
