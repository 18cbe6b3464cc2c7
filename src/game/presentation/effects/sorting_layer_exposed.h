#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Places an effect in the sort stack: it holds the order of the renderers on and below its object.
class SortingLayerExposed : public Component {
 public:
  explicit SortingLayerExposed(int initialOrder = 0) : order(initialOrder) {}

  int order;

  void UpdateOrder(int layer);

 private:
  void Awake() override { UpdateOrder(order); }
};

}  // namespace bw
