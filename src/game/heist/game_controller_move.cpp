// The thief walks a confirmed path. Stealth and capture stand as the preview left them; gold is paid here.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "game/behaviours/follow_behavior.h"
#include "game/heist/contract_thief.h"
#include "game/heist/feats.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/path_forecast.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// These two limits cap the gems on screen, not the gold: loot of 40 pays 40 but scatters 26 gems.
constexpr int kMostLootGems = 26;
constexpr int kMostChestGems = 25;
// Each further step raises the treasure sound: step 0 plays at pitch 1, step 3 at 1.15.
constexpr float kPitchPerStep = 0.05f;

// Where a card stood before the move. It outlasts the card, which may be back in its pool by the next step.
struct PlayedCard {
  Cell cell;
  int ID = 0;
};

// What crossing the card does to the gold of the thief whose gold follows stealth.
int StealthAsGold(const Card& card) {
  const CardState& state = *card.cardState;
  if (card.Is(CardType::Sneak) || card.Is(CardType::Traitor)) return state.selectedValue;
  return CostsStealth(card) ? -state.selectedValue : 0;
}

// The steps left over become the new full amount. A count of -1 is raised to 0, which also
// switches the boots off.
void KeepUnusedSilentSteps(CardState& thief) {
  thief.amountOfSilentSteps = thief.currentSilentSteps = std::max(thief.currentSilentSteps, 0);
  thief.silentBootsActive = thief.currentSilentSteps > 0;
}

}  // namespace

// What the steps of one walk share. CoScore owns it and awaits the routines that receive a pointer
// to it, so the pointer stays valid across their waits.
struct GameController::Move {
  // The thief's own cell, then one entry for each path card.
  std::vector<PlayedCard> trail;
  // The index of the path card that is being stepped on.
  size_t step = 0;
  // From treasures and pockets.
  int stolen = 0;
  bool endsInHiding = false;
  // The preview left the refill on the hiding place; one that refills nothing changes no stealth.
  bool refillsStealth = false;
  bool endsAtExit = false;

  // The trail is one longer than the path, so the same index gives the place before the step here
  // and the path card's own place in to().
  const PlayedCard& from() const { return trail[step]; }
  const PlayedCard& to() const { return trail[step + 1]; }
  // With 3 path cards the trail has 4 entries, and step 2 is the last: 2 + 2 == 4.
  bool IsLastStep() const { return step + 2 == trail.size(); }
};

// Takes the preview down, walks the path card by card, then settles the hiding place, lets the
// board fall and ends the turn. The selection stays filled throughout, as CoStep indexes it;
// CoEndTurn clears it.
Routine GameController::CoScore() {
  CloseInput();
  PutPreviewAway();
  co_await Seconds{0.3f};

  Move move = BeginMove();
  for (; move.step < selectedCards.size(); ++move.step) {
    // The thief stops on the cell before the card that catches him. Gold from earlier steps stays
    // paid, and the turn does not end in the usual way.
    if (selectedCards[move.step]->cardState->isCardThatCaughtThePlayer) {
      co_await CoCaughtOnPath(move.from().cell);
      co_return;
    }
    co_await CoStep(&move);
  }
  FinishMove(move);
  co_await CoMoveGameBoard();
  co_await Seconds{0.5f};
  co_await CoEndTurn(move.endsAtExit);
}

void GameController::PutPreviewAway() {
  cardPlayer->cardState->isSelected = false;
  ClearPathMarks();
  for (Card* card : cards.ByColumn()) {
    if (card->cardUI) card->cardUI->RemoveShadowStep();
  }
  cardPlayer->ToggleHighlight(false);
  cardPlayer->PlayAnimation(CardAnimationType::idle);
  layerManager->ResetSortingLayers();
}

// Frees the thief's cell and notes all that later steps need to know about the path. The last card
// is judged here, while it still lies on the board with the state the preview gave it.
GameController::Move GameController::BeginMove() {
  cardPlayer->MoveToFront();
  for (Card* card : cards.ByColumn()) {
    if (card->cardUI && !card->cardState->isSelected) card->cardUI->UpdateCardValueForPreview(1);
  }
  KeepUnusedSilentSteps(*cardPlayer->cardState);
  // The first path card may be put back into this cell, and the falling cards may use it too.
  cards.Free(cardPlayer->cell());
  feats::OnPathConfirmed();

  const Card& last = PathEnd();
  Move move;
  move.trail.push_back({cardPlayer->cell(), cardPlayer->ID()});
  for (const Card* card : selectedCards) move.trail.push_back({card->cell(), card->ID()});
  move.endsInHiding = last.Is(CardType::Hide) && !last.cardState->isIlluminated && !last.cardState->isDisabled;
  move.refillsStealth = move.endsInHiding && last.cardState->selectedValue > 0;
  move.endsAtExit = last.IsOpenExit();
  return move;
}

// One step: pay for the card, clear its cell, move the thief there, then let a follower close up.
// Payment comes before CoClearCell, which may send the card away; after that the positions come
// from the trail.
Routine GameController::CoStep(Move* move) {
  Card& card = *selectedCards[move->step];
  feats::OnStep(card);
  PayFor(card, *move);
  if (card.IsOpenExit()) {
    Audio().Play("exit");
    feats::OnExitReached(card);
  }
  cardPlayer->cardPlayerUI->UpdatePlayerUI(0);
  co_await CoClearCell(move);

  uiController->UpdateDeckDisplay(-1);
  StartRoutine(cardPlayer->cardPlayerUI->CoMoveParticle(GetPlayerMovementDir(move->from().cell, move->to().cell)));
  // On the way the thief only changes his coordinates and is not entered on the board. A passed
  // card can therefore slide into the cell he has just left. He is placed on the last cell alone.
  cardPlayer->x = move->to().cell.x;
  cardPlayer->y = move->to().cell.y;
  FlyToCell(*cardPlayer, 0.3f, Ease::InOutSine);
  Audio().Play("step");
  if (move->IsLastStep()) {
    cards.Place(*cardPlayer, move->to().cell);
    co_await Seconds{0.3f};
    if (move->endsAtExit) LeaveThroughExit();
  }
  // At step 0 the trail entry is the thief himself, so nothing is asked to follow. At step 1 it is
  // the first path card, and a follower may move to where that card stood.
  if (move->step > 0) co_await CoLetFollow(move->from().ID, move->from().cell);
  co_await Seconds{0.55f};
}

void GameController::PayFor(const Card& card, Move& move) {
  const CardState& state = *card.cardState;
  // Comes before the IsPassedOver check, so a passed card can still change gold under this
  // contract, unless it has climbing gloves.
  if (IsPlaying(ContractThief::GoldIsStealth) && !state.hasClimbingGloves) gold += StealthAsGold(card);
  if (state.IsPassedOver()) return;
  if (state.CanBeRobbed() || card.Is(CardType::Treasure)) {
    // A value of 4 pays 8 with double gold.
    const int amount = state.selectedValue * (state.hasDoubleGoldValue ? 2 : 1);
    Collect(card, amount, kMostLootGems, move.step);
    move.stolen += amount;
    feats::OnLoot(card, amount);
  }
  if (card.Is(CardType::Traitor)) PayTraitor(card);
}

// Adds gold from treasure, pockets or a chest. An amount of 0 still gets the sound and the shake,
// but no floater and no gems.
void GameController::Collect(const Card& card, int amount, int maxGems, size_t step) {
  gold += amount;
  StatisticsManager::Instance->UpdateTreasureStolen(amount);
  Audio().PlayUnlessMuted("treasure", {.pitch = 1 + kPitchPerStep * step});
  ShakeTable();
  if (amount <= 0) return;
  floaterManager->AddFloater(fmt::format("+{}", amount), NamedColor::Yellow, card);
  const int order = NextBand() + 50 + static_cast<int>(step);
  effects::ScatterGems(card.position(), std::min(amount, maxGems), order);
}

void GameController::PayTraitor(const Card& traitor) {
  // The bribe never exceeds the gold at hand: a traitor of value 3 takes 2 from a thief with 2.
  // The outer max turns negative values into 0, so a bribe cannot add gold.
  const int bribe = std::max(std::min(traitor.cardState->selectedValue, gold), 0);
  gold -= bribe;
  if (bribe > 0) floaterManager->AddFloater(fmt::format("-{}", bribe), NamedColor::Yellow, traitor);
  feats::OnTraitorPaid(bribe);
  ShakeTable();
}

// Empties the cell the thief is about to enter. A chest that can be taken is pocketed, while a
// chest left behind or a card passed over goes to the cell behind him. Shadow oil is pocketed if
// there is room, and anything else is removed.
Routine GameController::CoClearCell(Move* move) {
  Card& card = *selectedCards[move->step];
  CardState& state = *card.cardState;
  // Read before the card leaves the board, so both pocket cases decide on the same answer.
  const bool hasRoom = inventoryController->CheckIfInventoryHasEmptySlot();
  cards.Free(card.cell());
  if (state.canPickup && hasRoom) {
    TakeChest(card, move->step);
  } else if (card.Is(CardType::Chest) || state.IsPassedOver()) {
    co_await CoPutBack(card, move->from().cell);
  } else if (card.Is(CardType::ShadowOil) && hasRoom) {
    // The value chosen in the preview becomes the card's value in all its copies before it is
    // pocketed.
    state.value = state.currentValue = state.previewValue = state.selectedValue;
    Pocket(card);
  } else {
    StartRoutine(card.cardUI->CoRemoveCard(0.3f));
  }
}

void GameController::TakeChest(Card& chest, size_t step) {
  // The multiplier counts for gold alone: a chest of 5 with multiplier 2 pays 10, while chestScore
  // becomes 5.
  const int amount = chest.cardState->currentValue * chest.cardState->currentCardMultiplier;
  Collect(chest, amount, kMostChestGems, step);
  cardPlayer->cardPlayerUI->UpdatePlayerUI(0);
  feats::OnChestTaken(amount);
  chestCollected = true;
  chestScore = chest.cardState->currentValue;
  Pocket(chest);
}

void GameController::Pocket(Card& card) {
  card.cardUI->RemoveAllStateIcons();
  StartRoutine(inventoryController->CoAddCardToInventory(card));
}

// Slides the card into the cell the thief came from, so the two trade places.
Routine GameController::CoPutBack(Ref<Card> card, Cell to) {
  card->MoveToFront();
  card->ToggleHighlight(false);
  co_await Seconds{0.2f};
  SlideCard(*card, to);
  CardState& state = *card->cardState;
  if (std::exchange(state.hasClimbingGloves, false)) card->cardUI->RemoveStateIcon(CardUI::StateIcons::glove);
  // CoMoveGameBoard reads this and keeps a shadow-stepped card from falling this turn.
  state.wasShadowStepped = state.isShadowStepped;
}

void GameController::LeaveThroughExit() {
  cardPlayer->cardPlayerUI->FadeCardTo(0, 0.3f, true);
  if (chestCollected) Audio().Play("levelDone");
  if (CurrentGameMode() != GameMode::Tutorial) effects::ReleaseBird();
}

// Moves at most one card, the first by column that follows the given ID. If a passed card was put
// back into the cell, nothing follows.
Routine GameController::CoLetFollow(int followedID, Cell cell) {
  if (cards[cell]) co_return;
  for (const Ref<Card>& card : cards.ByColumn()) {
    if (!card->cardState->canFollow || !card->Get<FollowBehavior>()->Follows(followedID)) continue;
    co_await Seconds{0.2f};
    card->PlayAnimation(CardAnimationType::idle);
    card->Get<FollowBehavior>()->CoFollow(cell);
    co_return;
  }
}

Routine GameController::CoCaughtOnPath(Cell cell) {
  // BeginMove took the thief off the board. He has to be back on it, or CoRemoveCards would not
  // find him in its walk over the columns.
  cards.Place(*cardPlayer, cell);
  co_await CoShowCapture();
  co_await Seconds{1};
  StartRoutine(CoGameEnd(false));
}

// Reports the loot for any completed walk; the rest applies to a hiding place that was neither lit
// nor disabled.
void GameController::FinishMove(const Move& move) {
  feats::OnPathWalked(move.stolen);
  if (!move.endsInHiding) return;
  cardPlayer->cardPlayerUI->DisplayHideEffect();
  // Replaces the gold instead of adding to it, because the refill has already set currentStealth.
  // Without a refill the gold stays as the steps left it.
  if (IsPlaying(ContractThief::GoldIsStealth) && move.refillsStealth) gold = currentStealth;
  cardPlayer->cardPlayerUI->UpdatePlayerUI(0);
  feats::OnHidden();
}

}  // namespace bw
