#pragma once

#include "engine/graphics/font.h"

namespace bw {

enum class Align { Left, Center, Right };
enum class VAlign { Top, Middle };

// Made for designated initialisers: `{.size = 56, .color = kBrass, .bold = true, .box = {600, 80}}`.
struct TextStyle {
  // The em in units. Capitals are about two thirds of it.
  float size = 48;
  Color color = kWhite;
  bool bold = false;
  bool italic = false;
  // Which point of the text stands on its object: a left-aligned text starts there, a top-aligned one hangs from it.
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  // The room that it has; 0 is no limit. It shrinks to fit, and is reported as a problem if that is not enough.
  Vec2 box{0, 0};
  // Breaks lines at the box's width.
  bool wrap = false;
  // How small it may shrink; 0 stands for 60% of `size`.
  float minSize = 0;
  // From one line to the next, in ems.
  float lineSpacing = 1.2f;
  // For what others wrote, such as names from a server: too much is cut with an ellipsis, and nothing is reported.
  bool foreign = false;
  TextLook look;
  // Unless 0, what comes before the first line break is a one-line title: bold, and this many times as large.
  float titleScale = 0;
};

}  // namespace bw
