/*
 * Tests a world point in each collider's local space, so a turned or scaled object still needs
 * only a comparison with an upright rectangle.
 */
#include "engine/input/box_collider.h"

#include "engine/core/world.h"

namespace bw {

bool BoxCollider::Contains(Vec3 world) const {
  const Affine toWorld = gameObject().ToWorld();
  const Vec2 local = Vec2{toWorld.Undo(world)} - center;
  // The edges count: a 4 by 2 box holds (2, 1) from its center. A flat transform cannot be undone,
  // so it holds nothing.
  return !toWorld.IsFlat() && std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

GameObject* Pick(Vec3 world) {
  GameObject* nearest = nullptr;
  for (const BoxCollider* collider : World::Current().root().GetInChildren<BoxCollider>()) {
    if (!collider->enabled || !collider->Contains(world)) continue;
    GameObject& object = collider->gameObject();
    if (!nearest || object.position().z <= nearest->position().z) nearest = &object;
  }
  return nearest;
}

}  // namespace bw
