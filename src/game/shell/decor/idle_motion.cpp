/*
 * Moves an object around the position, scale, rotation and alpha that Start notes. Update works
 * from those notes and a wave between -1 and 1, so swings never add up; only spin builds on the
 * frame before.
 */
#include "game/shell/decor/idle_motion.h"

#include <numbers>

#include "engine/core/clock.h"
#include "engine/graphics/renderer.h"

namespace bw {

void IdleMotion::Start() {
  position_ = gameObject().localPosition;
  scale_ = gameObject().localScale;
  rotation_ = gameObject().localRotation;
  if (motion_.dim != 0) alpha_ = Get<Renderer>()->color.a;
}

void IdleMotion::Update() {
  const float wave = Wave();
  GameObject& object = gameObject();
  // Wrapping keeps the angle small: 358 plus 5 gives 3. Sway is added to the result alone, or it
  // would pile up.
  rotation_ = std::fmod(rotation_ + motion_.spin * clock::DeltaTime(), 360.0f);
  object.localRotation = rotation_ + motion_.sway * wave;
  // What does not stray is left to others.
  if (motion_.drift != Vec2{0, 0}) object.localPosition = position_ + Vec3{motion_.drift * wave, 0};
  if (motion_.swell != Vec2{0, 0}) object.localScale = scale_ * (1.0f + motion_.swell * wave);
  // A wave of 1 keeps the full alpha, and -1 with a dim of 0.35 leaves 65 percent of it.
  if (motion_.dim != 0) Get<Renderer>()->color.a = alpha_ * (1 - motion_.dim * (1 - wave) / 2);
}

float IdleMotion::Wave() const {
  const double angle = (clock::Now() / motion_.seconds + motion_.phase) * 2 * std::numbers::pi;
  if (!motion_.flicker) return static_cast<float>(std::sin(angle));
  // The weights add up to 1, which keeps the sum within -1 and 1. The three sines take ten swings
  // to line up again.
  return static_cast<float>(0.5 * std::sin(angle) + 0.3 * std::sin(angle * 2.7) + 0.2 * std::sin(angle * 6.1));
}

}  // namespace bw
