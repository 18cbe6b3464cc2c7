/*
 * Works out from the watchers' IDs whether a card is seen, and on a change brings value, flag and
 * icon along together.
 */
#include "game/heist/cards/card_visibility_controller.h"

#include "game/behaviours/door_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {

void CardVisibilityController::ToggleVisibility(bool visible) {
  if (visible != state().isVisible) {
    // Must precede the change of the flag: the value controller compares against the old isVisible
    // and would otherwise see no change.
    card->valueController->UpdateCardValue(CardValueController::ValueUpdateType::visibility, visible);
    state().isVisible = visible;
    if (card->cardUI) card->cardUI->ToggleStateIcon(CardUI::StateIcons::visible, visible);
  }
  UpdateLockState(*card);
}

void CardVisibilityController::UpdateVisibility() {
  if (IsSeen() != state().isVisible) ToggleVisibility(!state().isVisible);
}

void CardVisibilityController::CheckVisibility() {
  if (state().isVisible && !state().isSelected && !IsSeen()) ToggleVisibility(false);
}

bool CardVisibilityController::IsSeen() const {
  // A card on the path is never seen, so UpdateVisibility would hide one that joined it visible.
  // UpdateVisibilityOffPath skips such cards for that reason.
  if (state().isSelected) return false;
  return std::ranges::any_of(CardsWithIDs(state().lookedAtByCards), [this](const Card* watcher) {
    // An unlit card is seen only by a watcher that sees in the dark, such as an Owl.
    return watcher->cardState->IsWatching() && (state().isIlluminated || watcher->cardState->canSeeInDark);
  });
}

void UpdateVisibilityOffPath(const std::vector<int>& ids) {
  for (Card* card : CardsWithIDs(ids)) {
    if (!card->cardState->isSelected) card->visibilityController->UpdateVisibility();
  }
}

}  // namespace bw
