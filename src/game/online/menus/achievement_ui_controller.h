#pragma once

#include "engine/graphics/renderer.h"

namespace bw {

// An achievement's caption on its plate.
class AchievementUIController : public Component {
 public:
  Ref<Renderer> text, bg;

  void MoveToLayer(int layer) {
    bg->sortingOrder = layer;
    text->sortingOrder = layer + 1;
  }
};

}  // namespace bw
