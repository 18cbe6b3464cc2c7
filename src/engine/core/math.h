#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace bw {

// Positions are design units: x runs right, y up and z away from the player.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// A colour in fractions from 0 to 1; opaque white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgb(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  static constexpr Color Hex(int rgb) { return Rgb(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }

  constexpr Color WithA(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Does not clamp `t`: some easing curves overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::nearbyint(value)); }
// Stops at the ends of the range: for counts that come from a file, which may hold anything.
constexpr int SaturatingAdd(int a, int b) {
  using Range = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Range::min(), Range::max()));
}
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Scale, turn and shift in the plane, with a depth that only adds up.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec3 origin{0, 0, 0};

  static Affine From(Vec3 position, float degrees, Vec2 scale);

  Vec3 Apply(Vec3 point) const { return origin + Vec3{xAxis * point.x + yAxis * point.y, point.z}; }
  // The point that Apply takes to `point`. A flattened transform only undoes its shift.
  Vec3 Undo(Vec3 point) const;
  bool IsFlat() const { return xAxis.x * yAxis.y == xAxis.y * yAxis.x; }
  Affine operator*(const Affine& inner) const;
};

}  // namespace bw
