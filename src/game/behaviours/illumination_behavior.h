#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// A torch or a warden: while it burns, it lights the four cards beside it.
class IlluminationBehavior : public CardComponent {
 public:
  std::vector<Ref<Card>> GetCardsToIlluminated() const;
  void Illuminate() { LightNeighbours(true); }
  // The same, but cards on the path stay as they joined it.
  void UpdateIllumination() { LightNeighbours(false); }

 private:
  void LightNeighbours(bool includePath);
};

}  // namespace bw
