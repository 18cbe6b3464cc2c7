#pragma once

#include "engine/core/game_object.h"

namespace bw {

class SlicedSprite;
class Text;
struct TextStyle;

// A text on a plate that is sized to it: the body of floating labels and of bubbles.
class TextPlate : public Component {
 public:
  Ref<SlicedSprite> bg, edge, shadow;
  Ref<Text> text;

  // Adds the parts to this component's object.
  void Build(const TextStyle& style);

 protected:
  // Lays the parts out, still invisible, with the plate at a fresh band plus `orderAboveBand`.
  void Fit(Vec2 textSize, Vec2 margin, Color plateColor, int orderAboveBand);
  void FadeTo(float alpha);
  // Fades, drifts away and returns to the pool.
  Routine CoLeave();
};

}  // namespace bw
