/*
 * Turns a share of time into a share of the way along a chosen curve. Evaluate pins both ends to
 * exactly 0 and 1, so the formulas need not meet them: InExpo alone would start at about 0.001.
 */
#include "engine/core/ease.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each a quarter as deep as the one before.
float OutBounce(float t) {
  // At t = 1, x is 2.75 and the last arc gives 0.015625 + 0.984375 = 1.
  const float x = t * 2.75f;
  const auto arc = [x](float centre, float floor) { return (x - centre) * (x - centre) + floor; };
  if (x < 1) return arc(0, 0);
  if (x < 2) return arc(1.5f, 0.75f);
  if (x < 2.5f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace bw
