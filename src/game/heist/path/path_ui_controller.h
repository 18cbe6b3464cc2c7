#pragma once

#include "engine/core/component.h"
#include "game/presentation/cardview/icard_ui.h"

namespace bw {

class LineRenderer;

// The arrow from the thief through every card of the path.
class PathUIController : public Component {
 public:
  bool pathCreated() const { return path_; }

  // Draws the path as it stands, above everything raised so far; creates the line when there is none.
  void UpdatePathHighlight(PreviewColor pathColor);
  void ResetPath();
  void UpdatePathOrder(int layer);

 private:
  void Awake() override;

  Ref<LineRenderer> path_;
  // The band is faint, so as not to hide the cards; a solid thread along it keeps it readable on any of them.
  Ref<LineRenderer> thread_;
};

}  // namespace bw
