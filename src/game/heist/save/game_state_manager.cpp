/*
 * Turns the table into a GameState record and keeps it in the preference store under keys made
 * from the current mode and heist. Saving copies the run values, deck, inventory, thief and board
 * cards, then sets the flags that mark the heist as resumable. Restoring looks at the flag first,
 * then loads the record into gameState, from which GameStateCreator rebuilds the table. A record
 * that does not load has its flags cleared.
 */
#include "game/heist/save/game_state_manager.h"

#include "engine/platform/preference_store.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

std::string FlagKey() { return pref::HasGameState(CurrentGameMode(), CurrentHeistID()); }
std::string RecordKey() { return pref::GameState(CurrentGameMode(), CurrentHeistID()); }

// Stores the card's base value, not its current one. The card is not const because a relit light
// has its live value changed as well.
CardData SaveCard(Card& card) {
  CardState& state = *card.cardState;
  // A light that was lit again comes back burning, and must then be worth what it is worth now.
  if (card.IsLitLightSource() && !state.exstinctByWaterArrow && state.currentValue == 1 && state.value == 0) {
    state.value = 1;
  }
  // The dog's point is taken off, so a guard worth 4 with a dog beside it is stored as 3 and the
  // bonus cannot be counted twice after loading.
  CardData saved{.cardType = card.cardType,
                 .cell = card.cell(),
                 .value = state.value - (state.isBuffedByDog ? 1 : 0),
                 .canIlluminate = state.canIlluminate,
                 .isIlluminated = state.isIlluminated,
                 .hasClimbingGloves = state.hasClimbingGloves,
                 .turnedByNoiseArrow = state.turnedByNoiseArrow,
                 .exstinctByWaterArrow = state.exstinctByWaterArrow,
                 .ragePoisonValue = state.ragePoisonValue};
  if (const auto* sight = card.Get<LookingBehavior>()) {
    saved.amountOfLookingDirs = state.amountOfLookingDirs;
    saved.currentLookingDirs = sight->currentLookingDirs;
  }
  if (card.Is(CardType::Door)) saved.currentLockpickDir = card.Get<DoorBehavior>()->currentLockpickDir;
  return saved;
}

GameState SaveTable(const GameController& table) {
  const CardState& thief = *table.cardPlayer->cardState;
  // gameData and playerData are filled by position, so this order must match the members in
  // game_state.h. Swapping two ints there would still compile and store them under each other's
  // names.
  GameState saved{
      .gameData = {table.gold, table.chestScore, table.chestCollected, table.currentStealth, table.stealth,
                   table.focusPotionValue, table.turn},
      .deckData = {*table.deckCreator},
      .inventoryData = {.equipmentCardsUsedString = table.inventoryController->equipmentCardsUsedString},
      .playerData = {table.cardPlayer->cell(), thief.silentBootsActive, thief.currentSilentSteps,
                     thief.amountOfSilentSteps},
  };
  for (const Card* card : table.inventoryCards) {
    // An empty slot is stored as a Slot without a card rather than skipped, so the cards behind it
    // keep their positions.
    saved.inventoryData.slot.push_back(card ? Slot{true, card->cardType, card->cardState->currentValue} : Slot{});
  }
  for (const Ref<Card>& card : table.cards.ByColumn()) {
    // The thief is left out because playerData already holds what RestoreThief needs to lay that
    // card.
    if (!card->IsThief()) saved.cardData.push_back(SaveCard(*card));
  }
  return saved;
}

}  // namespace

void GameStateManager::SaveGameState() {
  gameState = SaveTable(Table());
  Prefs().SetBool(FlagKey(), true);
  Prefs().SetInt(pref::kLastHeistID, CurrentHeistID());
  Prefs().SetBool(pref::kGameActive, true);
  records::Save(RecordKey(), gameState);
}

// Without the flag the record is not even read. gameState changes only after a sound load, so a
// failed restore leaves the previous content in place.
bool GameStateManager::RestoreGameState() {
  if (!Prefs().GetBool(FlagKey())) return false;
  const std::optional<GameState> saved = records::Load<GameState>(RecordKey());
  if (saved) {
    gameState = *saved;
  } else {
    ForgetGameState();
  }
  return saved.has_value();
}

// Clears the flags and leaves the record itself stored; RestoreGameState stops at the cleared flag
// before reaching it.
void GameStateManager::ForgetGameState() {
  Prefs().SetBool(FlagKey(), false);
  Prefs().SetBool(pref::kGameActive, false);
  Prefs().Save();
}

}  // namespace bw
