#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Makes a rectangle of its object touchable. It also shields what lies behind it.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec2 boxSize, Vec2 boxCenter = {0, 0}) : size(boxSize), center(boxCenter) {}

  Vec2 size;
  Vec2 center;
  bool enabled = true;

  bool Contains(Vec3 world) const;
  Vec3 WorldCenter() const { return gameObject().ToWorld().Apply({center, 0}); }
};

// The object under a world point: of the enabled colliders there the nearest (lowest world z), and of equally near
// ones the last in the tree. Sort orders play no part, so give a menu a negative z.
GameObject* Pick(Vec3 world);

}  // namespace bw
