#pragma once

#include "game/presentation/effects/flicker.h"

namespace bw {

// The glow on the table under one cell, from its bright core to its widest halo.
class TableLightObject : public Flicker {
 public:
  TableLightObject(Sprite& stroke, Sprite& lightSmall, Sprite& lightBig);

  void ToggleLight(bool active);

 private:
  void Awake() override;
};

// Puts a table light under every card.
class MoveTableLightToLayer : public Component {
 private:
  void Awake() override { SetSortingOrder(this, 3); }
};

}  // namespace bw
