/*
 * Moves a card's base and current value as light, sight, alerts and effects come and go, and has
 * the view show the result.
 */
#include "game/heist/cards/card_value_controller.h"

#include "game/presentation/cardview/card_ui.h"

namespace bw {

void CardValueController::UpdateCardValue(ValueUpdateType type, bool active) {
  CardState& s = state();
  switch (type) {
    case ValueUpdateType::illumination:
      // The flip that follows shows the new value.
      if (active != s.isIlluminated) ApplyLight(active);
      return;
    case ValueUpdateType::visibility:
      if (active != s.isVisible) ApplyExposure(active);
      break;
    case ValueUpdateType::chest:
      // A chest in the dark and unseen first drops any difference from its base: value 5 and
      // currentValue 3 both become 6.
      if (active && !s.isIlluminated && !s.isVisible) s.currentValue = s.value;
      [[fallthrough]];
    case ValueUpdateType::alert:
    case ValueUpdateType::change:
      // Both values move together, which keeps what light and sight added: 2 and 3 become 3 and 4.
      s.value += active ? 1 : -1;
      s.currentValue += active ? 1 : -1;
      break;
  }
  RefreshView();
}

void CardValueController::ApplyLight(bool lit) {
  if (card->IsSpoiltByLight()) {
    state().currentValue = lit ? std::max(state().ragePoisonValue, 0) : state().value;
  } else {
    ApplyExposure(lit);
  }
}

void CardValueController::ApplyExposure(bool exposed) {
  if (card->cardClass != CardClass::Enemy && card->cardClass != CardClass::Treasure) return;
  if (exposed) {
    // Light and sight count separately, so an enemy of 2 that is lit and seen stands at 4. Going
    // down stops at 0.
    ++state().currentValue;
  } else if (state().currentValue > 0) {
    --state().currentValue;
  }
}

void CardValueController::AddCard(int cardMultiplier) {
  // With a multiplier of 3 and a currentValue of 2 the card brings 6, but a chest brings 2.
  state().selectedValue = card->MultiplierOnPath(cardMultiplier) * state().currentValue;
  RefreshView();
}

void CardValueController::RemoveCard() { RefreshView(); }

void CardValueController::RefreshView() {
  if (card->cardUI) card->cardUI->UpdateCardValue();
}

}  // namespace bw
