#include "engine/graphics/body.h"

#include "engine/core/clock.h"

namespace bw {

void Body::AddImpulse(Vec2 impulse) {
  if (!isKinematic) velocity += impulse / mass;
}

void Body::Update() {
  const float seconds = clock::DeltaTime();
  const Vec2 before = velocity;
  if (!isKinematic) velocity += force_ / mass * seconds;
  force_ = {0, 0};
  // The mean speed gives the same arc at any frame rate.
  gameObject().localPosition += Vec3{(before + velocity) / 2.0f * seconds, 0};
}

void Body::OnDespawned() { velocity = force_ = {0, 0}; }

}  // namespace bw
