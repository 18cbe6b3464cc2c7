#pragma once

#include <array>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/math.h"

namespace bw {

// An upright rectangle, from its lowest to its highest coordinates.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  // Holds nothing, until it is grown.
  static Rect None() { return {Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Around all the corners.
inline Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  Rect bounds = Rect::None();
  for (const Vec2 corner : corners) bounds = bounds.Including(corner);
  return bounds;
}

}  // namespace bw
