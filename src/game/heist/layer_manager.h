#pragma once

#include "engine/core/component.h"

namespace bw {

// Hands out bands of sort orders, so that whatever was raised last is drawn on top.
class LayerManager : public Component {
 public:
  static constexpr int kBand = 5;

  int highestSortingLayer = kBand;

  int GetNextHighestSortLayer() { return highestSortingLayer += kBand; }
  // Starts again from the bottom, with a fresh band for every card on the board and in the slots.
  void ResetSortingLayers();
};

// A fresh band of the heist that is being played.
int NextBand();
// How far above its card's band an effect is drawn.
inline constexpr int kEffectsAboveBand = 50;

}  // namespace bw
