#pragma once

#include "engine/core/component.h"
#include "game/heist/cards/card_looks.h"

namespace bw {

class Line;

// The arrow from the thief through every card of the path.
class PathUIController : public Component {
 public:
  bool pathCreated() const { return path_; }

  // Draws the path as it stands, above everything raised so far; creates the line when there is none.
  void UpdatePathHighlight(HighlightColor pathColor);
  void ResetPath();
  void UpdatePathOrder(int layer);

 private:
  Ref<Line> path_;
};

}  // namespace bw
