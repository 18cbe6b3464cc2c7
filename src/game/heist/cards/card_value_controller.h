#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// The arithmetic that ties a card's values to light, sight, alerts and effects.
class CardValueController : public CardComponent {
 public:
  enum class ValueUpdateType { illumination, visibility, alert, chest, change };

  // For light and sight, call this before switching the card's flag: it acts only on a real change.
  void UpdateCardValue(ValueUpdateType type, bool active);
  // Fixes what the card brings into the path.
  void AddCard(int cardMultiplier);
  void RemoveCard();

 private:
  void ApplyLight(bool lit);
  void ApplyExposure(bool exposed);
  void RefreshView();
};

}  // namespace bw
