#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Nothing on or below its object is drawn outside this rectangle. It does not turn with the object.
class Mask final : public Component {
 public:
  explicit Mask(Vec2 maskSize, Vec2 maskCenter = {0, 0}) : size(maskSize), center(maskCenter) {}

  Vec2 size;
  Vec2 center;
  bool enabled = true;
};

}  // namespace bw
