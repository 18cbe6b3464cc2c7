#pragma once

namespace bw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InExpo,
  OutBack,
  OutBounce,
};

// How far along the way the curve is at `t`, a share of the time from 0 to 1.
float Evaluate(Ease ease, float t);

}  // namespace bw
