/*
 * Lights the cards beside a burning card and records the link on both sides, so that each can
 * later be found from the other.
 */
#include "game/behaviours/illumination_behavior.h"

#include "game/behaviours/card_illumination_controller.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/game_controller.h"

namespace bw {

std::vector<Ref<Card>> IlluminationBehavior::GetCardsToIlluminated() const {
  return Table().cards.Beside(card->cell());
}

void IlluminationBehavior::LightNeighbours(bool includePath) {
  if (!state().isIlluminated) return;
  for (Card* neighbour : GetCardsToIlluminated()) {
    CardState& other = *neighbour->cardState;
    AddID(other.illuminatedByCards, card->ID());
    AddID(state().illuminatingCards, other.ID);
    // The link is recorded even when the neighbour is already lit, so one card can have several
    // sources.
    if (!other.isIlluminated && (includePath || !other.isSelected)) {
      StartRoutine(neighbour->illuminationController->CoToggleIllumination(true));
    }
  }
}

}  // namespace bw
