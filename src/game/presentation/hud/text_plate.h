#pragma once

#include "engine/core/game_object.h"

namespace bw {

class SlicedSprite;
class Text;

// A text on a plate that is sized to it: the body of floating labels and of bubbles.
class TextPlate : public Component {
 public:
  static constexpr float kLeaveSeconds = 0.6f;

  Ref<SlicedSprite> bg, shadow;
  Ref<Text> text;

  // Adds the three parts to this component's object.
  void Build(float fontSize);

 protected:
  // Lays the parts out, still invisible, with the plate at a fresh band plus `orderAboveBand`.
  void Fit(Vec2 textSize, Vec2 margin, Color plateColor, int orderAboveBand);
  void FadeIn();
  // Fades and drifts away; over after kLeaveSeconds.
  void Leave();
};

}  // namespace bw
