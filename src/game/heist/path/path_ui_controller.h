#pragma once

#include "engine/core/component.h"
#include "game/presentation/cardview/icard_ui.h"

namespace bw {

class LineRenderer;

// The arrow from the thief through every card of the path.
class PathUIController : public Component {
 public:
  bool pathCreated() const { return path_; }

  // Both draw the path as it stands, above everything raised so far: with a new line, and with the one there is.
  void CreatePathHighlight(PreviewColor pathColor);
  void CoUpdatePathHighlight(PreviewColor pathColor);
  void ResetPath();
  void UpdatePathOrder(int layer);

 private:
  void Awake() override;

  Ref<LineRenderer> path_;
  // The band is faint, so as not to hide the cards; a solid thread along it keeps it readable on any of them.
  Ref<LineRenderer> thread_;
};

}  // namespace bw
