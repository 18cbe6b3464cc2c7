// How the preview shows on the board.
#include "engine/core/log.h"
#include "game/heist/game_controller.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {
namespace {

using enum PreviewColor;

// For a card that is no threat in itself.
PreviewColor MoodColor() {
  // A stealth of 1 is green, but 0 is already yellow.
  if (Table().currentStealth > 0) return Green;
  return Table().isDead ? Red : Yellow;
}

void DropHighlight(Card& card) {
  card.TogglePreviewHighlight(false, Green);
  card.cardState->isSelectionHighlighted = false;
}

}  // namespace

void PreviewUIController::ShowOnBoard() {
  const GameController& table = Table();
  const bool isAtExit = table.PathEnd().IsOpenExit();
  // Here the path cannot usefully go on, so the offers on the board are cleared, while selected
  // cards keep their shadow step. A capture on a path of one card does not stop here: the enemies
  // in reach are then coloured red.
  if (isAtExit || (table.isDead && table.selectedCards.size() > 1)) {
    if (!isAtExit) Log("DEAD:" + std::to_string(table.selectedCards.size()));
    RemoveAllPreviewHighlights();
    RemovAllShadowSteps(true);
    return;
  }
  for (Card* card : table.cards.ByColumn()) {
    if (card->IsThief() || card->cardState->isSelected) continue;
    card->cardUI->UpdateCardValueForPreview(card->MultiplierOnPath(table.cardMultiplier));
  }
  const std::vector<Ref<Card>> reachable = GetCardsToCheck();
  for (Card* card : reachable) {
    if (card->cardState->isEnemy) {
      ColorReachableEnemy(*card, card->cardState->previewValue);
    } else {
      card->TogglePreviewHighlight(true, MoodColor());
    }
  }
  // Run after the colouring, this takes the highlight from cards that an earlier preview offered
  // and that are now out of reach.
  UpdatePreviewHighlights(reachable);
}

void PreviewUIController::UpdatePreviewHighlights(const std::vector<Ref<Card>>& selectableCards) {
  for (Card* card : Table().cards.ByColumn()) {
    if (card->IsThief() || !card->cardState->isPreviewHighlighted) continue;
    if (std::ranges::count(selectableCards, card, &Ref<Card>::get) == 0) DropHighlight(*card);
  }
}

void PreviewUIController::ColorReachableEnemy(Card& enemy, int cost) {
  const CardState& state = *enemy.cardState;
  // Returns before the free sneak is looked at, so a dead thief leaves the pickpocket sign as it
  // was.
  if (Table().isDead) return enemy.TogglePreviewHighlight(true, Red);
  const bool isFreeSneak = state.canLook && CheckFreeSneakForCard(enemy);
  if (state.canLook)
    enemy.cardUI->ToggleFreeSneakPickpocket(isFreeSneak && state.canPickpocket && !state.isIlluminated);

  // Measured without a hide's refill: if the preview shows 5 of which 6 were refilled, a cost of 2
  // is compared with -1 and is not green. A cost equal to the stealth is.
  if (cost <= StealthForNextCard()) {
    enemy.TogglePreviewHighlight(true, Green);
  } else if (!state.isDeadly) {
    enemy.TogglePreviewHighlight(true, Yellow);
  } else if (isFreeSneak) {
    enemy.TogglePreviewHighlight(true, Table().currentStealth < 0 ? Yellow : Green);
  } else {
    // A deadly enemy that is not passed over gets no highlight, since the first argument is then
    // false.
    enemy.TogglePreviewHighlight(state.IsPassedOver(), state.IsPassedOver() ? Green : Red);
  }
}

void PreviewUIController::ShowOnPath() {
  const GameController& table = Table();
  if (table.selectedCards.empty()) return table.pathUIController->ResetPath();
  table.cardPlayer->cardPlayerUI->UpdatePlayerHighlightColor();
  PathUIController& line = *table.pathUIController;
  // Updating needs an existing line, which is missing after ResetPath.
  line.pathCreated() ? line.CoUpdatePathHighlight(PathColor()) : line.CreatePathHighlight(PathColor());
}

PreviewColor PreviewUIController::PathColor() const {
  const CardState& last = *Table().PathEnd().cardState;
  if (Table().isDead) return Red;
  if (!last.isEnemy) return MoodColor();
  // The forecast has already charged for this enemy, so 0 left means that it was paid in full. On
  // a last card that is no enemy, MoodColor turns yellow at 0.
  if (Table().currentStealth >= 0) return Green;
  // Asks about the approach from the card before, because this one is already on the path.
  if (!last.isDeadly || CheckFreeSneakForPath(*last.card)) return Yellow;
  return last.IsPassedOver() ? Green : Red;
}

void PreviewUIController::RemoveAllPreviewHighlights() {
  for (Card* card : Table().cards.ByColumn()) {
    if (!card->cardUI || !card->cardState->isPreviewHighlighted) continue;
    // Back to the value without a path's multiplier, before the highlight goes.
    card->cardUI->UpdateCardValueForPreview(1);
    DropHighlight(*card);
  }
}

}  // namespace bw
