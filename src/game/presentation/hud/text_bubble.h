#pragma once

#include <string>

#include "game/presentation/hud/text_plate.h"

namespace bw {

// A block of wrapped text that rises into place and stays until it is removed. The pool knows it as "TextBubble".
class TextBubble : public TextPlate {
 public:
  void CreateTextBubble(const std::string& bubbleText, Color bubbleColor, Vec3 bubblePos);
  Routine CoRemove() { return CoLeave(); }
};

}  // namespace bw
