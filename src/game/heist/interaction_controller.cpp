// Taps build and cut the path.
#include "game/heist/interaction_controller.h"

#include "game/abilities/ability_controller.h"
#include "game/abilities/ability_preview_ui_controller.h"
#include "game/behaviours/door_behavior.h"
#include "game/heist/contract_thief.h"
#include "game/heist/game_controller.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/game_mode.h"

namespace bw {

void InteractionController::Awake() {
  abilityController_ = Get<AbilityController>();
  abilityPreviewController_ = Get<AbilityPreviewUIController>();
}

// Drops a drag without EndDrag, so no card is played or sent back to its slot.
void InteractionController::Interrupt() {
  EndHold();
  drag_ = Drag::None;
  StopAllRoutines();
}

bool InteractionController::IsBoardOpen() const { return Table().TakesInput() && !Tutor().tapBlocked; }

void InteractionController::OnTap(const Gesture& gesture) {
  if (Table().isPaused) return;
  Card* card = CardOn(gesture.selection);
  // The release after an icon is no tap for the board, yet the tutorial below still gets it.
  if (card && !card->IsInSlot() && IsBoardOpen() && !tooltipUsed_ && !CheckIfBlockedByTutorial(false)) TapCard(*card);
  Tutor().OnTap(gesture);
}

void InteractionController::TapCard(Card& card) {
  GameController& table = Table();
  if (card.cardState->isSelected) {
    if (!CanCutAt(card)) return;
    table.CloseInput();
    // Input closes before the routine starts, so a second tap can't change the path meanwhile. A
    // tap on the thief cuts at the path's first card.
    StartRoutine(
        table.cardSelectionController->CoDeselectCard(card.IsThief() ? table.selectedCards.front() : Ref(card)));
  } else if (CanExtendTo(card)) {
    table.CloseInput();
    StartRoutine(table.cardSelectionController->CoCheckPreviewForCard(card));
  }
}

bool InteractionController::CanCutAt(const Card& card) const {
  const auto& path = Table().selectedCards;
  if (path.empty()) return false;
  // A lone card that leads nowhere, such as the exit, could neither be walked to nor be left behind.
  const bool isDeadEnd = path.front()->Is(CardType::Exit) || (path.size() == 1 && !LeadsOn());
  // Under NoTakeBacks a cut needs a tap on the card itself and a dead end: one card with no next
  // step can be taken back, but with two cards only if the first is the exit.
  return !IsPlaying(ContractThief::NoTakeBacks) || (!card.IsThief() && isDeadEnd);
}

bool InteractionController::LeadsOn() const {
  return std::ranges::any_of(Table().cards.ByColumn(), [this](const Card* card) {
    // A shut door doesn't count, since tapping it only gets a refusal.
    return !card->cardState->isSelected && CanExtendTo(*card) && !IsShutToThePath(*card);
  });
}

bool InteractionController::CanExtendTo(const Card& card) const {
  const GameController& table = Table();
  // An open exit ends the path: nothing can follow it.
  if (card.IsThief() || !table.CanStepTo(card) || table.PathEnd().IsOpenExit()) return false;
  // A thief caught by the first card may still add a second, since a move needs two.
  return !table.isDead || (table.selectedCards.size() < 2 && CurrentGameMode() != GameMode::Tutorial);
}

}  // namespace bw
