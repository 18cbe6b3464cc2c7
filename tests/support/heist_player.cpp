/*
 * Writes the preferences and manager data that describe a heist, then plays it with taps, holds
 * and drags. Enter chooses the heist before it changes the scene, so the data is in place when the
 * game scene loads. The gestures end in AwaitTurn, which also returns when the heist is over, so a
 * caller that goes on must check gameEnd.
 */
#include "support/heist_player.h"

#include "engine/platform/preference_store.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/heist/deck/seeded_deck_creator.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/date_seed.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

void ChooseContract(const HeistChoice& choice) {
  // Overwrites the first contract on the board, which the current contract ID of 0 below then
  // points to. It ends 3650 days after the chosen day: the default 2026-12-17 gives 2036-12-14.
  ContractsManager::Instance->currentContracts.contracts[0] = {.thiefID = ThiefID(choice.thief),
                                                               .isUnlocked = true,
                                                               .unlockRequirement = "10,0",
                                                               .endDate = choice.day.AddDays(3650).ToString(),
                                                               .unlockDate = choice.day.ToString()};
  ThiefDataManager::Instance->thieves.thief.at(ThiefID(choice.thief)).selectedEquipmentCards = choice.loadout;
  Prefs().SetInt(pref::kCurrentContractID, 0);
  Prefs().SetString(pref::kContractDeck, SeededDeckCreator::GetSeededDeckJson(DateSeed(choice.day)));
  HeistDataManager::Instance->currentHeistID = kContractHeistID;
}

void ChooseDaily(const HeistChoice& choice) {
  // Castle, loadout and thief of the choice go unused here; only the day counts, for the fixed
  // time and for the deck's seed.
  Prefs().SetString(pref::kFixedDailyTime, choice.day.ToString());
  Prefs().SetString(pref::kDailyDeck, SeededDeckCreator::GetSeededDeckJson(DateSeed(choice.day)));
  HeistDataManager::Instance->currentHeistID = kDailyHeistID;
}

}  // namespace

void ChooseHeist(const HeistChoice& choice) {
  SetGameMode(choice.mode);
  if (choice.mode == GameMode::Contract) return ChooseContract(choice);
  if (choice.mode == GameMode::Daily) return ChooseDaily(choice);
  Prefs().SetString(pref::kSelectedEquipmentCards, choice.loadout);
  // Clears the mark of a saved run for this mode and castle, since Enter promises a fresh heist.
  Prefs().SetBool(pref::HasGameState(choice.mode, choice.castle), false);
  HeistDataManager::Instance->currentHeistID = choice.castle;
}

void HeistPlayer::Enter(const HeistChoice& choice) {
  if (!game_.isStarted()) game_.Start();
  ChooseHeist(choice);
  game_.GoToScene(scene::kGame);
  AwaitTurn();
}

void HeistPlayer::Stage(const StagedTable& staged) {
  // A table can be laid only over a running heist, so one that is missing or has ended is first
  // replaced by the default choice.
  if (!GameController::Instance || Table().gameEnd) Enter();
  AwaitTurn();
  LayTable(staged);
  // LayTable leaves a routine running, and this second wait lets it finish before the caller reads
  // the cards.
  AwaitTurn();
}

void HeistPlayer::AwaitTurn() {
  // The hint counts as an answer in the wait below, because input may stay closed until a tap on
  // the thief dismisses it.
  const auto showsHint = [] { return Table().tutorialController->miniTutorialActive; };
  if (!game_.WaitUntil([&] { return Table().TakesInput() || Table().gameEnd || showsHint(); }, 60)) {
    throw std::runtime_error("the heist hangs with its input closed");
  }
  while (showsHint()) game_.Tap(Driver::ScreenPosition(Table().cardPlayer));
}

void HeistPlayer::Tap(const Card& card) {
  game_.Tap(Driver::ScreenPosition(card));
  AwaitTurn();
}

void HeistPlayer::Tap(std::string_view cells) {
  // Looks each card up just before its tap, as the one before may have changed the board. "236"
  // taps top middle, top right, then middle right.
  for (const char number : cells) Tap(CardAt(number - '0'));
}

void HeistPlayer::Move() {
  game_.Hold(Driver::ScreenPosition(Table().cardPlayer));
  AwaitTurn();
}

void HeistPlayer::Use(int slot, const Card& target) {
  game_.Drag(Driver::ScreenPosition(*Table().inventoryCards.at(slot)), Driver::ScreenPosition(target));
  AwaitTurn();
}

}  // namespace bw
