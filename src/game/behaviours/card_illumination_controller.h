#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// Switches a card between lit and dark, and decides which it should be.
class CardIlluminationController : public CardComponent {
 public:
  // The flag and the value change at once; the look and all that follows from it halfway through the flip.
  Routine CoToggleIllumination(bool illuminated);
  // Lit when a burning light source has registered it; a light source is never put out by this.
  void UpdateIllumination();
  // One of its light sources has joined the path.
  void CheckIllumination();
  // Shows a glow on each side that faces a burning light source.
  void CheckLightState();
  // No card of the board is in the first half of a flip. Until then, light and sight may still change values.
  static bool IsLightSettled();

 private:
  void OnSpawned() override { pendingSwitches_ = 0; }
  void ShowLit();
  void ShowDark();

  int pendingSwitches_ = 0;
};

}  // namespace bw
