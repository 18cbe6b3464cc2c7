/*
 * Records each card's value and visibility by cell, and later writes both back to whatever cards
 * stand in those cells, the thief excepted.
 */
#include "game/heist/path/exposure_snapshot.h"

#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/game_controller.h"

namespace bw {

void ExposureSnapshot::Take() {
  for (const Card* card : Table().cards.ByColumn()) {
    cards_[card->cell()] = {card->cardState->currentValue, card->cardState->isVisible};
  }
}

void ExposureSnapshot::Restore() const {
  for (Card* card : Table().cards.ByColumn()) {
    if (card->IsThief()) continue;
    const Exposure& before = cards_[card->cell()];
    if (card->cardState->isVisible != before.isVisible) card->visibilityController->ToggleVisibility(before.isVisible);
    // Written after the toggle, so that the saved value has the last word.
    card->cardState->currentValue = before.currentValue;
  }
}

}  // namespace bw
