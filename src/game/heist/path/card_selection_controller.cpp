// A card joins the path.
#include "game/heist/path/card_selection_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/terms.h"
#include "game/behaviours/alert_behavior.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/dog_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/trap_behavior.h"
#include "game/behaviours/turning_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

void Announce(Card& card, std::string_view sound, std::string_view term) {
  Audio().Play(sound);
  card.ShowFloater(Translate(term));
}

// An exact match is enough: a card of 3 can be afforded with 3 stealth.
bool CanAfford(const Card& card) {
  return card.cardState->currentValue <= Table().previewUIController->StealthForNextCard();
}

// The thief counts as selected as soon as one card is.
void Select(Card& card) { card.cardState->isSelected = Table().cardPlayer->cardState->isSelected = true; }

// Answers whether the boots had a step left.
bool SpendSilentStep() {
  CardState& thief = *Table().cardPlayer->cardState;
  if (!thief.silentBootsActive) return false;
  // The last step still counts as silent: with 2 left, the first card leaves 1 and the boots on,
  // the second leaves 0 and turns them off, and both answer true.
  thief.silentBootsActive = --thief.currentSilentSteps > 0;
  return true;
}

void PlayJoiningSounds(const Card& card) {
  const CardState& state = *card.cardState;
  // The card is on the path by now, so the first one plays "turn1".
  Audio().Play(fmt::format("turn{}", Table().selectedCards.size()));
  if (card.Is(CardType::Traitor)) Audio().Play("Traitor");
  if (card.Is(CardType::Hide) && !state.isIlluminated) Audio().Play("Hide");
  if (card.Is(CardType::Sneak) && state.selectedValue > 0) Audio().Play("Sneak");
  if (state.isFreeSneakPickpocketHighlighted) Audio().Play("playerFreeSneak");
}

}  // namespace

// Decides how a tapped card joins. Gloves put it on the path at once, past doors, traps and
// lookers; a shut door is refused and the path stays as it was; any other card goes through
// PreviewForCard, a chest or a trap after its own check.
Routine CardSelectionController::CoCheckPreviewForCard(Ref<Card> cardToCheck) {
  Audio().Play("cardSelection");
  // Taken before anything changes and filed under the path's length without this card: the third
  // card uses entry 2.
  exposureAtLength_.at(Table().selectedCards.size()).Take();
  if (cardToCheck->cardState->hasClimbingGloves) {
    Select(*cardToCheck);
    CoAddCardToSeletedCards(*cardToCheck);
    co_return;
  }
  if (IsShutToThePath(*cardToCheck)) {
    co_await CoRefuseDoor(cardToCheck);
    co_return;
  }
  if (cardToCheck->Is(CardType::Chest)) WeighChest(*cardToCheck);
  // Awaited, so that a trap that goes off has finished before the card joins.
  if (cardToCheck->cardState->isTrap) co_await CoMeetTrap(cardToCheck);
  PreviewForCard(*cardToCheck);
}

Routine CardSelectionController::CoRefuseDoor(Ref<Card> door) {
  const auto side = static_cast<size_t>(door->Get<DoorBehavior>()->currentLockpickDir);
  const Ref<Sprite> lock = door->cardUI->lookingDirIcons[side];
  Audio().Play("DoorClosed");
  tween::Scale(lock, 1.6f, 0.5f, Ease::OutBounce);
  co_await Seconds{0.5f};
  door->ShowFloater(Translate("door.locked"));
  co_await Seconds{0.5f};
  // No card joins here, so the routine gives the turn back itself.
  Table().canTap = true;
  tween::Scale(lock, 1, 0.2f, Ease::InSine);
}

void CardSelectionController::WeighChest(Card& chest) {
  if (Table().PathEnd().Is(CardType::Hide)) {
    Log(fmt::format("chest value: {}", chest.cardState->currentValue));
    Log(fmt::format("stealth value: {}", Table().previewUIController->StealthForNextCard()));
  }
  // A chest that fails a check still joins the path, only without canPickup. Stealth is asked
  // first, so a chest that is both too dear and without a free slot is called locked, not full.
  if (!CanAfford(chest)) return Announce(chest, "ChestLocked", "chest.locked");
  if (!Table().inventoryController->CheckIfInventoryHasEmptySlot()) {
    return Announce(chest, "ChestLocked", "chest.inventory.full");
  }
  Announce(chest, "ChestPickup", "chest.pickup");
  chest.cardState->canPickup = true;
  // The multiplier before this chest can raise it.
  chest.cardState->currentCardMultiplier = Table().cardMultiplier;
}

Routine CardSelectionController::CoMeetTrap(Ref<Card> trap) {
  if (CanAfford(*trap)) {
    trap->Get<TrapBehavior>()->trapState = TrapBehavior::TrapState::disarmed;
    Announce(*trap, "DisarmTrap", "trap.disarm");
  } else {
    co_await trap->Get<TrapBehavior>()->CoActivateTrap();
  }
}

void CardSelectionController::PreviewForCard(Card& card) {
  CardState& state = *card.cardState;
  if (state.isDoor && state.isIlluminated) {
    Announce(card, "DoorLockpick", "door.picklock");
    state.isPicklocked = true;
  }
  // Comes first, so that the lookers react to the light and sight that remain without this card.
  TakeOutOfPlay(card);
  state.tookSilentStep = SpendSilentStep();
  if (!state.tookSilentStep) LetLookersReact(card);
  CoAddCardToSeletedCards(card);
}

// A card on the path no longer lights, watches or strengthens the others.
void CardSelectionController::TakeOutOfPlay(Card& card) {
  if (card.IsLitLightSource()) card.cardUI->ToggleCardUIForIlluminatingCard(false);
  Select(card);
  // Follows Select, so the checks find this card already selected.
  for (Card* watched : CardsWithIDs(card.cardState->lookingAtCards)) watched->visibilityController->CheckVisibility();
  for (Card* lit : CardsWithIDs(card.cardState->illuminatingCards)) {
    // Cards already on the path aren't checked again.
    if (!lit->cardState->isSelected) lit->illuminationController->CheckIllumination();
  }
  if (auto* dog = card.Get<DogBehavior>()) dog->DebuffGuards();
}

void CardSelectionController::LetLookersReact(Card& card) {
  const CardState& state = *card.cardState;
  DisturbLookers(card, card.IsLitLightSource());
  const bool canSee = state.canLook && (state.isIlluminated || state.canSeeInDark);
  // The card hasn't been added yet, so PathEnd is still where the thief comes from.
  if (canSee && CheckIfEnemyIsWatchingInPlayerDirection(card)) {
    card.Get<AlertBehavior>()->AlertFromIlluminatedFrontApproach();
  }
}

// Runs in two passes: watchers that have the card in view are alerted, then each card on the board
// that is watching checks the card for itself. The second pass asks IsWatching again, so a change
// made by an alert counts.
void DisturbLookers(Card& card, bool delayed) {
  for (Card* watcher : CardsWithIDs(card.cardState->lookedAtByCards)) {
    if (watcher->cardState->IsWatching()) watcher->Get<AlertBehavior>()->Alert(card, delayed);
  }
  for (Card* looker : Table().cards.ByColumn()) {
    if (looker->cardState->IsWatching()) looker->Get<TurningBehavior>()->CheckSelectedCard(card, delayed);
  }
}

bool CardSelectionController::CheckIfEnemyIsWatchingInPlayerDirection(const Card& enemy) const {
  return enemy.Get<LookingBehavior>()->LooksAt(Table().PathEnd().cell());
}

void CardSelectionController::CoAddCardToSeletedCards(Card& cardToAdd) {
  GameController& table = Table();
  cardToAdd.valueController->AddCard(table.cardMultiplier);
  // AddCard above used the old multiplier: a card that raises 2 to 3 is itself added with 2, and
  // the next one with 3. The call also appends to multiplierList, so it may run only once for each
  // card.
  table.cardMultiplier = GetCurrentMultiplier(cardToAdd);
  table.uiController->UpdateMultiplierUI();
  table.selectedCards.emplace_back(cardToAdd);
  cardToAdd.cardState->CheckFreeSneak();

  PlayJoiningSounds(cardToAdd);
  cardToAdd.MoveToFront();
  cardToAdd.ToggleHighlight(true);
  // The thief lights up with the second card, which makes the path long enough for a move.
  if (table.selectedCards.size() == 2 && !table.cardPlayer->cardState->isHighlighted) {
    table.cardPlayer->ToggleHighlight(true);
  }
  StartRoutine(table.previewUIController->CoUpdatePreviewUI(cardToAdd.cardState->canIlluminate, true, false));
  if (CurrentGameMode() == GameMode::Tutorial) AdvanceTutorial(cardToAdd);
}

int CardSelectionController::GetCurrentMultiplier(const Card& toCard) {
  return multiplierList.emplace_back(Table().cardMultiplier + (Table().RaisesMultiplier(toCard) ? 1 : 0));
}

}  // namespace bw
