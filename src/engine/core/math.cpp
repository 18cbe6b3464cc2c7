/*
 * Builds, inverts and chains transforms of the plane, while depth is merely added or subtracted.
 */
#include "engine/core/math.h"

#include <numbers>

namespace bw {

Affine Affine::From(Vec3 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Vec3 Affine::Undo(Vec3 point) const {
  const Vec3 p = point - origin;
  if (IsFlat()) return p;
  // With axes (2, 0) and (0, 4), an offset of (4, 8) gives 16 / 8 = 2 and 16 / 8 = 2. A flat
  // transform has determinant 0 and has left above.
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  return {(p.x * yAxis.y - p.y * yAxis.x) / determinant, (p.y * xAxis.x - p.x * xAxis.y) / determinant, p.z};
}

// The inner transform acts first. Its axes are directions and take no shift; only its origin goes
// through Apply.
Affine Affine::operator*(const Affine& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          Apply(inner.origin)};
}

}  // namespace bw
