// After the move: the cards fall into the gaps and the turn ends.
#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/contract_thief.h"
#include "game/heist/feats.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

using ValueUpdate = CardValueController::ValueUpdateType;

// Slides down through empty cells until a card or the edge stops it. From {1, 0} with both cells
// below empty it returns {1, 2}; with a card on {1, 2} it returns {1, 1}. A blocked cell comes
// back unchanged.
Cell LandingCell(const Board& board, Cell cell) {
  for (Cell below = cell.Toward(LookingDir::down); below.IsOnBoard() && !board[below]; ++below.y) cell = below;
  return cell;
}

void WearOffArrows(Card& card) {
  CardState& state = *card.cardState;
  if (std::exchange(state.exstinctByWaterArrow, false)) card.cardUI->RemoveStateIcon(CardUI::StateIcons::exstinct);
  if (std::exchange(state.turnedByNoiseArrow, false)) card.cardUI->RemoveStateIcon(CardUI::StateIcons::turned);
}

}  // namespace

// Walks from the bottom row up, so a lower card has moved on before the one above looks for its
// landing place. With the bottom cell empty, the middle card falls first and the top card then
// takes the middle.
Routine GameController::CoMoveGameBoard() {
  for (const Ref<Card>& card : cards.BottomUp()) {
    // The exchange stands first so that shouldFollow is cleared for every card, even one that
    // would stay anyway.
    const bool holdsItsGround =
        std::exchange(card->cardState->shouldFollow, false) || card->cardState->wasShadowStepped;
    const Cell landing = LandingCell(cards, card->cell());
    if (card->IsThief() || holdsItsGround || landing == card->cell()) continue;
    StartRoutine(CoMoveCard(card, landing));
    co_await Seconds{0.2f};
  }
}

Routine GameController::CoMoveCard(Ref<Card> card, Cell to) {
  SlideCard(*card, to, Ease::InQuad);
  card->Bounce();
  co_await Seconds{0.3f};
  Audio().Play("cardSelection");
}

// Settles the turn in a fixed order: states are cleared, the previewed stealth becomes final, a
// cleared room is rewarded and chests grow. Then the next deal, the tutorial or the end of the
// heist follows.
Routine GameController::CoEndTurn(bool isExit) {
  selectedCards.clear();
  ClearCardStates();
  for (Card* card : cards.ByColumn()) WearOffArrows(*card);
  // Has to precede RewardRoomClear, which compares stealth with its maximum.
  stealth = currentStealth;
  ++turn;
  // Leaving by the exit earns no room reward, even if the room is clear.
  if (CheckRoomClear() && !isExit) RewardRoomClear();
  cardMultiplier = 1;
  focusPotionValue = 0;
  uiController->UpdateMultiplierUI();
  co_await CoGrowChests();

  if (CurrentGameMode() == GameMode::Tutorial) {
    ContinueTutorial(isExit);
  } else {
    StartRoutine(isExit ? CoGameEnd(true) : CoDeal(false));
  }
}

// Refills stealth unless it is full or fixed, and moves gold along with it under GoldIsStealth.
// Equipment grows under its own contract, whether or not stealth was refilled.
void GameController::RewardRoomClear() {
  feats::OnRoomClear();
  if (stealth < maxStealth && !IsPlaying(ContractThief::FixedStealth)) {
    currentStealth = stealth = maxStealth;
    if (IsPlaying(ContractThief::GoldIsStealth)) gold = stealth;
    CardPlayerUI& view = *cardPlayer->cardPlayerUI;
    view.ToggleStealthWarning(false);
    view.UpdatePlayerUI(0);
    view.DisplayHideEffect();
  }
  if (!IsPlaying(ContractThief::GrowingEquipment)) return;
  for (Card* card : inventoryCards) {
    // Empty inventory slots are null.
    if (!card) continue;
    card->valueController->UpdateCardValue(ValueUpdate::change, true);
    floaterManager->AddFloater("+1", NamedColor::White, *card);
    effects::ShowGrowth(card);
  }
}

// Changes the chests on the board one after another; a chest in the inventory keeps its value.
Routine GameController::CoGrowChests() {
  for (const Ref<Card>& card : cards.ByColumn()) {
    if (!card->Is(CardType::Chest)) continue;
    GrowChest(*card, {.strength = 0.2f, .randomness = 50});
    co_await Seconds{0.5f};
  }
}

void GameController::GrowChest(Card& chest, tween::Shake shake) {
  // Under ShrinkingChests the same step lowers the value, and the floater shows -1.
  const bool grows = !IsPlaying(ContractThief::ShrinkingChests);
  Audio().Play("ChestValue");
  tween::ShakeScale(chest, 1, shake, Ease::OutSine);
  chest.valueController->UpdateCardValue(ValueUpdate::chest, grows);
  chest.ShowFloater(grows ? "+1" : "-1");
  ShakeTable();
  effects::ShowGrowth(chest);
}

}  // namespace bw
