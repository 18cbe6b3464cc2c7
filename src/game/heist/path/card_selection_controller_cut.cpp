// Cards leave the path, last first, and all that their joining did is undone.
#include "engine/audio/audio.h"
#include "game/behaviours/alert_behavior.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/dog_behavior.h"
#include "game/behaviours/trap_behavior.h"
#include "game/behaviours/turning_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/hud/ui_controller.h"

namespace bw {
namespace {

// Undoes the lookers' answer in the reverse of the order in which DisturbLookers gives it: they
// turn back first, and then the alarms come off. Keep the two loops apart, so that
// RemoveAlertFromCard runs only after each looker has been told to turn back.
void CalmLookers(Card& card) {
  const std::vector<Ref<Card>> board = Table().cards.ByColumn();
  for (Card* looker : board) {
    if (looker->cardState->canLook) looker->Get<TurningBehavior>()->CoUpdateSightDirAfterDeselect(card);
  }
  for (Card* looker : board) {
    if (looker->cardState->canLook) looker->Get<AlertBehavior>()->RemoveAlertFromCard(card);
  }
  if (std::exchange(card.cardState->hasAlarmedFromFrontApproach, false)) card.PopAnimation();
}

void ClearPathMarks(Card& card) {
  CardState& state = *card.cardState;
  state.isCardThatCaughtThePlayer = state.isPicklocked = state.hasDoubleGoldValue = state.canPickup = false;
  state.isPickpocketable = state.canIlluminate || !state.isIlluminated;
  card.cardUI->RemoveStateIcon(CardUI::StateIcons::pickpocket);
  if (state.isFreeSneakPickpocketHighlighted) card.cardUI->ToggleFreeSneakPickpocket(false);
  // The exchange clears the flag as it reads it, so the silent step is given back once only, even
  // if the card is cleared again.
  if (std::exchange(state.tookSilentStep, false)) {
    CardState& thief = *Table().cardPlayer->cardState;
    ++thief.currentSilentSteps;
    thief.silentBootsActive = true;
  }
}

}  // namespace

Routine CardSelectionController::CoDeselectCard(Ref<Card> cardToDeselect) {
  // A copy, because CoRemoveCardFromSelectedCards erases from the table's own list while the loop
  // below is still walking the path.
  const std::vector<Ref<Card>> path = Table().selectedCards;
  const size_t tapped = std::ranges::find(path, cardToDeselect.get(), &Ref<Card>::get) - path.begin();
  // stopAt is the number of cards that stay. With four cards, a tap on index 1 gives 2, so indices
  // 3 and 2 leave; index 3 gives 3, and only that card leaves; index 0 clears the path. A card
  // that is not on the path gives 4, and nothing leaves.
  const size_t stopAt = tapped > 0 && tapped + 1 < path.size() ? tapped + 1 : tapped;
  LowerLeavingCards(stopAt);
  co_await Seconds{0.21f};

  for (size_t i = path.size(); i-- > stopAt;) {
    const Ref<Card> card = path[i];
    Audio().Play("cardSelection");
    card->cardState->isSelected = card->cardState->isFreeSneak = false;
    if (!card->cardState->hasClimbingGloves) co_await CoUndoReactions(card);
    // Only the last card to leave restores the board and lets input open again; the others just
    // redraw the path.
    StartRoutine(CoRemoveCardFromSelectedCards(card, card->cardState->canIlluminate, i == stopAt));
  }
}

void CardSelectionController::LowerLeavingCards(size_t stopAt) {
  GameController& table = Table();
  const auto& path = table.selectedCards;
  if (stopAt == 0) {
    table.cardPlayer->cardState->isSelected = false;
    if (path.size() >= 2) table.previewUIController->RemoveAllPreviewHighlights();
  }
  for (size_t i = path.size(); i-- > stopAt;) path[i]->ToggleHighlight(false);
  if (stopAt <= 1 && table.cardPlayer->cardState->isHighlighted) table.cardPlayer->ToggleHighlight(false);
  if (stopAt == 0) table.pathUIController->ResetPath();
}

Routine CardSelectionController::CoUndoReactions(Ref<Card> card) {
  if (card->IsLitLightSource()) card->cardUI->ToggleCardUIForIlluminatingCard(true);
  CalmLookers(*card);
  UpdateVisibilityOffPath(card->cardState->lookingAtCards);
  for (Card* lit : CardsWithIDs(card->cardState->illuminatingCards)) {
    if (!lit->cardState->isSelected) lit->illuminationController->UpdateIllumination();
  }
  if (auto* dog = card->Get<DogBehavior>()) dog->BuffGuards();
  if (auto* trap = card->Get<TrapBehavior>()) {
    // Asked before DeactivateTrap, which could change the answer.
    const bool putsOutLights = trap->HasLitCards();
    trap->DeactivateTrap();
    if (putsOutLights) co_await Seconds{0.5f};
  }
}

Routine CardSelectionController::CoRemoveCardFromSelectedCards(Ref<Card> cardToRemove, bool isDelayed,
                                                               bool canUpdatePreview) {
  GameController& table = Table();
  std::erase(table.selectedCards, cardToRemove.get());
  if (table.selectedCards.empty()) table.layerManager->ResetSortingLayers();
  if (!multiplierList.empty()) multiplierList.pop_back();
  // Falls back to the multiplier of the new last card. With no card left it is the focus potion's
  // value, but at least 1, so that an empty path cannot multiply by 0.
  table.cardMultiplier = multiplierList.empty() ? std::max(table.focusPotionValue, 1) : multiplierList.back();
  table.uiController->UpdateMultiplierUI();
  ClearPathMarks(*cardToRemove);

  if (isDelayed) co_await Seconds{0.25f};
  if (canUpdatePreview) {
    co_await Until{CardIlluminationController::IsLightSettled};
    // The size now counts the cards that stay, so a path of four cut to two restores the snapshot
    // for two. This comes after the light has settled, or a late change of light could alter the
    // values just put back.
    exposureAtLength_.at(table.selectedCards.size()).Restore();
  }
  StartRoutine(table.previewUIController->CoUpdatePreviewUI(false, false, !canUpdatePreview));
  cardToRemove->valueController->RemoveCard();
}

}  // namespace bw
