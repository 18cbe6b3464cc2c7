/*
 * Lays a stored heist back on the table in two stages. CreateGameState has the manager read the
 * record, sets the run values, deck and inventory at once, and starts CoCreateCards, which lays
 * the thief and then the other cards, waits half a second and takes the load overlay away. The
 * Restore helpers work on the shared Table(): they lay a fresh card first, then put the saved
 * state over it and add the icons that go with that state.
 */
#include "game/heist/save/game_state_creator.h"

#include "engine/core/random.h"
#include "game/behaviours/chest_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/game_controller.h"
#include "game/heist/heist_music.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/save/game_state_manager.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/load_manager.h"

namespace bw {
namespace {

using StateIcons = CardUI::StateIcons;

void RestoreRun(const GameData& run) {
  GameController& table = Table();
  table.gold = run.gold;
  table.chestScore = run.chestScore;
  table.chestCollected = run.chestCollected;
  table.currentStealth = run.currentStealth;
  table.stealth = run.stealth;
  table.focusPotionValue = run.focusPotionValue;
  // The multiplier is not stored, since it follows from the potion: a saved 0 gives 1, a saved 3
  // gives 3.
  table.cardMultiplier = std::max(1, run.focusPotionValue);
  table.turn = run.turn;
  table.isFirstDeal = false;
  table.uiController->UpdateMultiplierUI();
}

void RestoreThief(const PlayerData& saved) {
  Card& thief = Table().LayCard(CardType::Player, 0, saved.cell);
  // SaveTable reads the thief through this reference, so it must name the new card before the
  // heist is saved again.
  Table().cardPlayer = thief;
  // The warning is worked out from the table's stealth, so RestoreRun must have run before: 0
  // raises it, 1 does not.
  if (Table().stealth <= 0) thief.cardPlayerUI->ToggleStealthWarning(true);
  thief.cardState->silentBootsActive = saved.silentBootsActive;
  thief.cardState->amountOfSilentSteps = saved.amountOfSilentSteps;
  thief.cardState->currentSilentSteps = saved.currentSilentSteps;
}

// A burning light just has its table light switched on. One that is out is drawn dark and loses a
// point of the value it was laid with: laid at 1 it shows 0, laid at 0 it stays there.
void RestoreLight(Card& card, const CardData& saved) {
  CardState& state = *card.cardState;
  state.canIlluminate = saved.canIlluminate;
  state.isIlluminated = saved.isIlluminated;
  if (state.isIlluminated) return Table().ToggleTableLight(card, true);
  state.exstinctByWaterArrow = saved.exstinctByWaterArrow;
  if (state.exstinctByWaterArrow) card.cardUI->AddStateIcon(StateIcons::exstinct);
  card.cardUI->ToggleCardUIForIlluminatingCard(false);
  if (state.currentValue > 0) --state.currentValue;
  card.cardUI->UpdateCardValue();
}

void RestoreSight(Card& card, const CardData& saved) {
  auto& sight = *card.Get<LookingBehavior>();
  card.cardState->amountOfLookingDirs = saved.amountOfLookingDirs;
  sight.currentLookingDirs = saved.currentLookingDirs;
  // A looker without directions counts as blinded. The icon is not in the record, so it is derived
  // from the amount here.
  if (saved.amountOfLookingDirs < 1) {
    sight.currentLookingDirs.clear();
    card.cardUI->AddStateIcon(StateIcons::blindingPowder);
  }
  card.UpdateCardLookingUI();
}

void RestoreCard(const CardData& saved) {
  Card& card = Table().LayCard(saved.cardType, saved.value, saved.cell);
  CardState& state = *card.cardState;
  card.cardUI->currentRotation = card.gameObject().localRotation = random::Int(-3, 3);
  // For a chest the saved value is also its stealth requirement. It must be set before Setup runs.
  if (auto* chest = card.Get<ChestBehavior>()) {
    chest->stealthRequirement = saved.value;
    chest->Setup();
  }
  // The flag tested here is the new card's own; RestoreLight then overwrites it with the saved
  // one.
  if (state.canIlluminate) RestoreLight(card, saved);
  state.hasClimbingGloves = saved.hasClimbingGloves;
  if (state.hasClimbingGloves) card.cardUI->AddStateIcon(StateIcons::glove);
  state.turnedByNoiseArrow = saved.turnedByNoiseArrow;
  if (state.turnedByNoiseArrow) card.cardUI->AddStateIcon(StateIcons::turned);
  state.ragePoisonValue = saved.ragePoisonValue;
  if (state.canLook) RestoreSight(card, saved);
  if (card.Is(CardType::Door)) card.Get<DoorBehavior>()->currentLockpickDir = saved.currentLockpickDir;
  if (card.Is(CardType::Exit)) {
    heist_music::StopTheme(1);
    heist_music::PlayExitTheme();
  }
}

}  // namespace

bool GameStateCreator::CreateGameState() {
  if (!GameStateManager::Instance->RestoreGameState()) return false;
  const GameState& saved = GameStateManager::Instance->gameState;
  GameController& table = Table();
  RestoreRun(saved.gameData);
  // Assigns just the DeckState part, so whatever else the deck creator holds stays as it is.
  static_cast<DeckState&>(*table.deckCreator) = saved.deckData;
  table.ResetTable();
  table.inventoryController->equipmentCardsUsedString = saved.inventoryData.equipmentCardsUsedString;
  table.inventoryController->AlignArm();
  table.inventoryController->CreateInventory(saved.inventoryData.slot);
  StartRoutine(table.CoCreateCards(saved.playerData, saved.cardData));
  return true;
}

// Both parameters are taken by value, so the routine keeps its own copies and does not depend on
// the manager's gameState, which the next save overwrites.
Routine GameController::CoCreateCards(PlayerData playerData, std::vector<CardData> cardDataList) {
  RestoreThief(playerData);
  for (const CardData& card : cardDataList) RestoreCard(card);
  co_await Seconds{0.5f};
  LoadManager::Instance->HideLoadOverlay();
  co_await CoUpdateCardStates(false);
}

}  // namespace bw
