/*
 * Tests the state of the heist at set moments and reports upgrade tasks and achievements. Each
 * hook reads the board, the path and the run's counts from Table() and passes its verdict to Task
 * or Award, which stay silent while isDead is set. Counts last for the run, but the streak of
 * daily wins is kept in the preferences. Hooks that count must do so once per event, because
 * several tasks test for an exact number.
 */
#include "game/heist/feats.h"

#include "engine/platform/preference_store.h"
#include "game/behaviours/alert_behavior.h"
#include "game/behaviours/trap_behavior.h"
#include "game/behaviours/turning_behavior.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/online/game_service_manager.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/shell/data/equipment_upgrade_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"

namespace bw::feats {
namespace {

using enum CardType;
using Achievement = GameServiceManager::AchievementType;

constexpr size_t kLongPath = 6;

// The condition is worked out before the call, so an increment inside it happens even when isDead
// then blocks the report. Hooks that must not count a fatal move have to return earlier.
void Task(CardType equipment, int task, bool isDone) {
  if (isDone && !Table().isDead) EquipmentUpgradeManager::Instance->ReportUpgradeComplete(equipment, task);
}

void Award(Achievement achievement, bool isEarned) {
  if (isEarned && !Table().isDead) GameServiceManager::Instance->ReportAchievementCompleted(achievement);
}

template <class Test>
int CountOnPath(Test test) {
  return std::ranges::count_if(Table().selectedCards, [&test](const Card* card) { return test(*card->cardState); });
}

// A card of this type that the path merely passes over does not count.
bool PathTakes(CardType type) {
  return CountOnPath([type](const CardState& s) { return s.card->Is(type) && !s.IsPassedOver(); }) > 0;
}

// Sight is tested first, so the two behaviours are fetched only from cards that can look. Either a
// raised alert or a turned gaze is enough.
bool WasRoused(const CardState& s) {
  return s.canLook && !(s.Get<AlertBehavior>()->alertValueRaisedByCard.empty() &&
                        s.Get<TurningBehavior>()->LookingDirChangedByCards.empty());
}

bool IsRobbedUnseen(const CardState& s) { return !s.IsPassedOver() && s.CanBeRobbed() && s.isFreeSneak; }

void CountTrap(const TrapBehavior& trap) {
  // A trap in neither state changes neither count.
  GameController& run = Table();
  run.amountOfTrapsActivated += trap.trapState == TrapBehavior::TrapState::activated;
  run.amountOfTrapsDisarmed += trap.trapState == TrapBehavior::TrapState::disarmed;
  Task(NumbingPoison, 1, run.amountOfTrapsDisarmed == 3);
}

void OnDailyEnded(bool escaped) {
  // A loss puts the streak back to 0, and a win adds one without overflowing. With 2 stored, a win
  // makes 3 and completes the ClimbingGloves task.
  const int streak = escaped ? SaturatingAdd(Prefs().GetInt(pref::kDailysWonInARow), 1) : 0;
  Prefs().SetInt(pref::kDailysWonInARow, streak);
  // Saved before the early return, so that a loss is kept as well.
  Prefs().Save();
  if (!escaped) return;
  Task(RagePoison, 1, Table().chestScore >= 6);
  Task(ClimbingGloves, 1, streak >= 3);
  Task(GuildSymbol, 0, Table().gold >= 65);
}

}  // namespace

void OnTurnBegins() {
  for (const Card* card : Table().cards.ByColumn()) {
    Task(NumbingPoison, 2, card->cardState->canLook && card->cardState->value >= 7);
  }
}

void OnLightRekindled() { EquipmentUpgradeManager::Instance->ReportUpgradeComplete(WaterArrow, 2); }

void OnPathConfirmed() {
  GameController& run = Table();
  // Needed although Task tests the same flag: the increments below would otherwise count a path
  // that ends in capture.
  if (run.isDead) return;
  const bool isLong = run.selectedCards.size() >= kLongPath;
  Task(BlindingPowder, 2, PathTakes(Overseer) && PathTakes(Dog) && PathTakes(Owl));
  Task(NoiseArrow, 2, PathTakes(Exit) && PathTakes(Chest));
  Task(BlackJack, 1, CountOnPath(IsRobbedUnseen) >= 2);
  Task(Boots, 2, isLong && CountOnPath(WasRoused) == 0);
  Task(RopeArrow, 1, CountOnPath([](const CardState& s) { return s.isShadowStepped; }) >= 3);
  for (const Card* card : run.selectedCards) {
    // Counts chests on the path that cannot be picked up, over the whole heist; the third
    // completes the task.
    if (card->Is(Chest) && !card->cardState->canPickup) Task(ClimbingGloves, 2, ++run.amountOfChestNotPickedUp == 3);
  }
  // Counts the paths confirmed while the deck is empty, whether or not the exit lies on the board.
  if (run.deckCreator->CheckIfDeckIsEmpty()) Task(GuildSymbol, 1, ++run.amountOfPathsPlayedAfterExit == 5);
  if (isLong) Task(RopeArrow, 0, ++run.amountOfPathGreater5 == 5);
}

void OnStep(const Card& card) {
  const CardState& state = *card.cardState;
  // Leaving here also keeps the trap and card counts from growing.
  if (state.hasClimbingGloves || Table().isDead) return;
  if (state.isTrap) CountTrap(*card.Get<TrapBehavior>());
  if (state.isDealedAfterExit) Task(BlindingPowder, 0, ++Table().amountOfCardsPlayedAfterExit == 5);
  Task(NumbingPoison, 0, card.Is(Sneak) && state.isIlluminated && state.selectedValue > 0);
  Task(FocusPotion, 0, card.Is(Sneak) && state.selectedValue >= 15);
}

void OnLoot(const Card& card, int gold) {
  const CardState& state = *card.cardState;
  // Blindness is read from the icons on the card's view, so the icon must still be there when the
  // loot is reported.
  const bool isBlinded = std::ranges::count(card.cardUI->stateIconList, CardUI::StateIcons::blindingPowder) > 0;
  Task(NoiseArrow, 1, card.Is(Overseer) && IsRobbedUnseen(state));
  Task(BlindingPowder, 1, isBlinded && gold >= 10);
  Task(WaterArrow, 1, card.Is(Warden) && gold >= 10);
  Task(RagePoison, 0, card.Is(Treasure) && gold >= 15);
  Award(Achievement::pickpocket, state.CanBeRobbed() && gold >= 10);
}

void OnChestTaken(int gold) { Task(RopeArrow, 2, gold >= 30); }

// The sum is kept across payments: 12 and then 8 reach 20.
void OnTraitorPaid(int gold) { Task(GuildSymbol, 2, (Table().amountOfTreasuresToTraitorsPayed += gold) >= 20); }

void OnPathWalked(int stolen) {
  Award(Achievement::fullpockets, stolen >= 25);
  Task(Cloak, 2, Table().currentStealth >= 30);
}

void OnExitReached(const Card& exit) {
  Task(Boots, 1, exit.cardState->isPicklocked);
  Task(Cloak, 0, Table().currentStealth >= 10);
  // Stealth can fall below zero, and this task asks for an exit at -3 or lower.
  Task(Cloak, 1, Table().currentStealth <= -3);
}

void OnHidden() {
  // Remembered until OnHeistEnded, where a heist without hiding completes a NoiseArrow task.
  Table().hasUsedHide = true;
  Task(ClimbingGloves, 0, Table().stealth <= -15);
}

void OnRoomClear() {
  // Raised once and then shared by the three tests, so one clearing counts once.
  const int clears = ++Table().amountOfBoardClears;
  Award(Achievement::boardclear, clears >= 3);
  Task(Boots, 0, CurrentHeistID() == 0 && clears >= 2);
  Task(RagePoison, 2, CurrentHeistID() == 3 && clears >= 2);
}

void OnHeistEnded(bool escaped) {
  if (escaped) {
    Task(NoiseArrow, 0, !Table().hasUsedHide);
    Task(WaterArrow, 0, CurrentHeistID() == 1 && Prefs().GetString(pref::kSelectedEquipmentCards).empty());
    Task(BlackJack, 2, Table().amountOfTrapsActivated >= 3);
  }
  // Called after a loss too, since that must end the streak.
  if (CurrentGameMode() == GameMode::Daily) OnDailyEnded(escaped);
}

}  // namespace bw::feats
