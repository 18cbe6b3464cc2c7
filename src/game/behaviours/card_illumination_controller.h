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
  // One of its light sources has joined the path, and has left it again.
  void CheckIllumination();
  void RestoreIllumination();
  // Shows a glow on each side that faces a burning light source.
  void CheckLightState();

 private:
  void ShowLit();
  void ShowDark();

  // What a skill card was worth when the path took its light: lighting it anew would forget a trap's raise.
  int valueInLight_ = 0;
};

}  // namespace bw
