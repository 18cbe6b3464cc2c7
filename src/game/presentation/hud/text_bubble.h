#pragma once

#include <string>

#include "game/presentation/hud/text_plate.h"

namespace bw {

// A block of wrapped text that rises into place and stays until it is removed. The pool knows it as "TextBubble".
class TextBubble : public TextPlate {
 public:
  void CreateTextBubble(const std::string& bubbleText, Color bubbleColor, Vec3 bubblePos);
  Routine CoRemove() { return CoLeave(); }
  // Lays the text out as a bubble would and keeps it out of sight, where its picture is made ahead: a bubble with the
  // same text then shows at once.
  void Rehearse(const std::string& bubbleText);

 private:
  // The size that it takes.
  Vec2 LayOut(const std::string& bubbleText);
};

}  // namespace bw
