/*
 * Changes the board for each ability once its contest is won. CoApply picks the effect by card
 * type: most are plain functions that finish within the call, while the water arrow, rope arrow
 * and blackjack are routines that it waits for. The effects work on the target's CardState and on
 * the table's stealth, gold and grid, and then refresh the UI that shows them. Those that despawn
 * their target must read what they need from it first.
 */
#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "game/abilities/ability_controller.h"
#include "game/behaviours/dog_behavior.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/data/equipment_upgrade_manager.h"

namespace bw {
namespace {

using StateIcons = CardUI::StateIcons;
using ValueUpdate = CardValueController::ValueUpdateType;

void ReportTask(CardType card, int task) { EquipmentUpgradeManager::Instance->ReportUpgradeComplete(card, task); }

void CoNoiseArrow(const Card& target) {
  using enum LookingDir;
  for (const LookingDir side : {up, right, down, left}) {
    // A side without a card gives null and is skipped.
    Card* looker = Table().cards[target.cell().Toward(side)];
    // Also skips lookers with no direction left, such as one hit by blinding powder, which sets
    // the amount to 0.
    if (!looker || !looker->cardState->canLook || looker->cardState->amountOfLookingDirs < 1) continue;
    looker->Get<LookingBehavior>()->ChangeLookingDirToCard(target);
    looker->cardState->turnedByNoiseArrow = true;
    looker->cardUI->AddStateIcon(StateIcons::turned);
  }
}

void CoCloak(Card& thief, int value) {
  GameController& table = Table();
  // With this thief the stealth stays as it is, but the gold below and the task check still apply.
  if (!IsPlaying(ContractThief::FixedStealth)) {
    table.currentStealth += value;
    table.stealth += value;
  }
  if (IsPlaying(ContractThief::GoldIsStealth)) table.gold += value;
  thief.cardPlayerUI->UpdatePlayerUI(0);
  if (table.stealth >= 20) ReportTask(CardType::Cloak, 2);
  if (table.stealth > 0) thief.cardPlayerUI->ToggleStealthWarning(false);
}

void CoBoots(Card& thief, int value) {
  // Sets the steps instead of adding to them: boots of 3 played with 5 steps left give 3.
  thief.cardState->amountOfSilentSteps = thief.cardState->currentSilentSteps = value;
  thief.cardState->silentBootsActive = true;
}

void CoBlindingPowder(Card& target) {
  CardState& state = *target.cardState;
  state.amountOfLookingDirs = 0;
  // Looking is recorded on both sides, so each card that was seen must drop this one's ID, or it
  // would still count as watched.
  for (const Ref<Card>& seen : CardsWithIDs(state.lookingAtCards))
    std::erase(seen->cardState->lookedAtByCards, state.ID);
  target.Get<LookingBehavior>()->currentLookingDirs.clear();
  target.UpdateCardLookingUI();
  target.cardUI->AddStateIcon(StateIcons::blindingPowder);
}

void CoNumbingPoison(Card& target) { target.valueController->UpdateCardValue(ValueUpdate::change, false); }

void CoRagePoison(Card& target) {
  // Raised before the update, so that the new value can take it into account.
  ++target.cardState->ragePoisonValue;
  target.valueController->UpdateCardValue(ValueUpdate::change, true);
  // Raising a card this high is a task of the other poison.
  if (target.cardState->value > 6) ReportTask(CardType::NumbingPoison, 2);
}

void CoFocusPotion(Card& thief, int value) {
  // Replaces an earlier potion: a 3 after a 2 gives 3, not 5 or 6.
  Table().cardMultiplier = Table().focusPotionValue = value;
  Table().uiController->UpdateMultiplierUI();
  thief.cardPlayerUI->UpdatePlayerUI(0);
}

void CoClimbingGloves(Card& target) {
  target.cardState->hasClimbingGloves = true;
  target.cardUI->AddStateIcon(StateIcons::glove);
  SetShadowStepped(target, false);
}

void CoGuildSymbol(Card& target) {
  // Value and cell are read before the despawn, after which the card no longer stands for this
  // target. A card of value 4 becomes a Traitor of value 4 in the same cell.
  const int value = target.cardState->value;
  const Cell cell = target.cell();
  Table().ToggleTableLight(target, false);
  Despawn(target);
  Table().LayCard(CardType::Traitor, value, cell);
}

void CoShadowOil(Card& thief, int value) {
  GameController& table = Table();
  // Turns no more than there is: a value of 5 with a stealth of 3 turns 3, leaving stealth 0 and
  // gold 3 higher. The lower bound keeps a negative stealth from taking gold away.
  const int turned = std::max(0, std::min(value, table.currentStealth));
  // Lowers currentStealth first and then copies the result to stealth, so both end up equal.
  table.stealth = table.currentStealth -= turned;
  table.gold += turned;
  effects::ScatterGems(thief.position(), turned, NextBand() + 50, 1);
  thief.cardPlayerUI->UpdatePlayerUI(0);
}

// The first looker that was roused by the card steps into the cell that it has left.
void LetFollow(int id, Cell cell) {
  for (const Ref<Card>& card : Table().cards.ByColumn()) {
    auto* follower = card->Get<FollowBehavior>();
    // Only the first match moves, as there is just one cell to fill.
    if (follower && follower->Follows(id)) return follower->CoFollow(cell);
  }
}

}  // namespace

Routine AbilityController::CoApply(CardType ability, int value, Ref<Card> target) {
  using enum CardType;
  switch (ability) {
    case WaterArrow: co_await CoWaterArrow(target); break;
    case RopeArrow: co_await CoRopeArrow(target); break;
    case NoiseArrow: CoNoiseArrow(*target); break;
    case Cloak: CoCloak(*target, value); break;
    case BlackJack: co_await CoBlackJack(target); break;
    case Boots: CoBoots(*target, value); break;
    case BlindingPowder: CoBlindingPowder(*target); break;
    case NumbingPoison: CoNumbingPoison(*target); break;
    case RagePoison: CoRagePoison(*target); break;
    case FocusPotion: CoFocusPotion(*target, value); break;
    case ClimbingGloves: CoClimbingGloves(*target); break;
    case GuildSymbol: CoGuildSymbol(*target); break;
    case ShadowOil: CoShadowOil(*target, value); break;
    // Card types without an effect of their own change nothing here.
    default: break;
  }
}

Routine AbilityController::CoWaterArrow(Ref<Card> target) {
  CardState& state = *target->cardState;
  // An unlit target is left alone and costs no wait, though the arrow has been paid for by now.
  if (!state.isIlluminated) co_return;
  target->cardUI->ToggleCardUIForIlluminatingCard(false);
  state.exstinctByWaterArrow = true;
  target->cardUI->AddStateIcon(StateIcons::exstinct);
  // The value is updated while isIlluminated is still set and the water arrow's mark is already
  // there. Visibility follows once the light is off.
  target->valueController->UpdateCardValue(ValueUpdate::illumination, false);
  state.isIlluminated = false;
  target->visibilityController->UpdateVisibility();
  target->cardUI->UpdateCardValueForPreview(1);
  effects::SplashWater(target);
  co_await Seconds{0.3f};
}

Routine AbilityController::CoRopeArrow(Ref<Card> target) {
  constexpr float kSwingTime = 0.5f;
  const Ref<Card> thief = Table().cardPlayer;
  // Both cells are noted before the swing, because the grid is changed only after it and each card
  // needs the other's old cell.
  const Cell from = thief->cell();
  const Cell to = target->cell();
  Audio().Play("inventoryAdd");
  target->MoveToFront();
  thief->MoveToFront();
  // Off before the target leaves its cell, and on again once the grid has it in the new one.
  Table().ToggleTableLight(*target, false);
  tween::Move(target, Table().SlotPosition(from), kSwingTime, Ease::InOutSine);
  tween::Move(thief, Table().SlotPosition(to), kSwingTime, Ease::InOutSine);
  co_await Seconds{kSwingTime};
  // After the wait, so the grid changes when the cards have arrived on screen.
  Table().cards.Place(*target, from);
  Table().cards.Place(*thief, to);
  Table().ToggleTableLight(*target, true);
}

Routine AbilityController::CoBlackJack(Ref<Card> target) {
  // Lookers and the dog's guards are dealt with while the target is still on the grid.
  DisturbLookers(*target, false);
  if (auto* dog = target->Get<DogBehavior>()) dog->DebuffGuards();
  target->MoveToFront();
  Table().ToggleTableLight(*target, false);
  // Moves the card away from its cell. The longer wait below lets the move finish before the card
  // is taken off the grid.
  tween::Move(target, {0, 2500, 0}, 0.5f, Ease::InOutSine);
  co_await Seconds{0.8f};

  // Cell and ID must be read before the card is freed, put back into the deck and despawned, as
  // LetFollow needs both.
  const Cell cell = target->cell();
  const int id = target->cardState->ID;
  // Counts only targets that can look, since the increment is skipped for others. The third one
  // reports the task, and so does each one after it.
  if (target->cardState->canLook && ++Table().amountOfBlackJackUsedOnEnemy >= 3) ReportTask(CardType::BlackJack, 0);
  Table().cards.Free(cell);
  Table().deckCreator->MoveCardBackToDeck(*target);
  Despawn(target);
  // Only after the cell has been freed, so that the follower can step into it.
  LetFollow(id, cell);
  co_await Seconds{0.5f};
  // Not waited for to its end: the routine goes on after a fixed half second, and CoPlay then
  // starts the deal.
  StartRoutine(Table().CoMoveGameBoard());
  co_await Seconds{0.5f};
}

}  // namespace bw
