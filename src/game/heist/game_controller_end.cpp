// The end of a heist, and the restart.
#include "engine/core/pool.h"
#include "engine/graphics/textures.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/feats.h"
#include "game/heist/game_controller.h"
#include "game/heist/heist_music.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/heist/save/game_state_manager.h"
#include "game/presentation/cardview/card_view.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/results/booking.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/texture_manager.h"

namespace bw {

// Closes a heist, with win set when the thief left by the exit. The result is recorded before the
// first wait, then the cards, pools and textures go, and the result menu comes last. In the
// tutorial the lesson restarts instead and nothing is recorded.
Routine GameController::CoGameEnd(bool win) {
  CloseInput();
  if (CurrentGameMode() == GameMode::Tutorial) {
    tutorialController->RestartLesson();
    co_return;
  }
  heist_music::StopTheme(1);
  heist_music::StopExitTheme();
  gameEnd = true;
  const HeistOutcome outcome = RecordOutcome(win);

  // A won chest stays in the inventory; after a loss it is removed with the rest.
  co_await CoRemoveCards(!hasWon);
  // Safe to destroy only now that CoRemoveCards has waited for its cards to despawn. The exchange
  // leaves null behind, and CoRestart calls MakeMissingPools before it goes on.
  Destroy(std::exchange(currentGamePool, nullptr));
  Destroy(std::exchange(currentAnimationPool, nullptr));
  co_await CoUnloadAssets(true);

  resultMenuController = Instantiate<ResultMenuController>(BuildResultMenu, GameAnchor);
  resultMenuController->gameObject().localPosition = {0, 500, 0};
  StartRoutine(resultMenuController->CoSetup(outcome));
}

// All in one frame, and so in one save: closing the app can never lose both the running heist and its reward.
HeistOutcome GameController::RecordOutcome(bool win) {
  // A daily heist leaves the stored game state alone.
  if (CurrentGameMode() != GameMode::Daily) GameStateManager::ForgetGameState();
  feats::OnHeistEnded(win);
  // Getting out without the chest does not count as a win. This has to be set before the outcome
  // is built, since RecordHighscore reads hasWon.
  hasWon = win && chestCollected;

  HeistOutcome outcome{.hasWon = hasWon,
                       .isCaught = isDead,
                       .hasCollectedChest = chestCollected,
                       .chestScore = chestScore,
                       .treasureScore = gold,
                       .equipmentIconString = inventoryController->equipmentCardsUsedString,
                       .newHighscore = RecordHighscore()};
  // Works because the cards are removed after this call, so a taken chest is still in its slot.
  // Empty slots are null.
  for (const Card* card : inventoryCards) {
    if (card && card->Is(CardType::Chest)) outcome.chestRank = card->cardState->currentValue;
  }
  BookOutcome(outcome);
  return outcome;
}

// Updates the records for a won Normal heist, but saves the heist data in every case. Equal gold
// is no new best: 50 against a highscore of 50 returns false.
bool GameController::RecordHighscore() {
  HeistDataManager& heists = *HeistDataManager::Instance;
  bool isNewBest = false;
  if (hasWon && CurrentGameMode() == GameMode::Normal) {
    Heist& castle = heists.GetCurrentHeist();
    isNewBest = gold > castle.highscore;
    // The two records rise independently, so they may come from different heists.
    castle.highscore = std::max(castle.highscore, gold);
    castle.highscoreChest = std::max(castle.highscoreChest, chestScore);
  }
  heists.Save();
  return isNewBest;
}

// Removes the board cards and the inventory cards, one every 0.2 seconds, and returns once none of
// them is spawned. The list holds Refs and is taken up front, because the loop empties the board
// and the inventory as it goes.
Routine GameController::CoRemoveCards(bool removeChest) {
  std::vector<Ref<Card>> leaving = cards.ByColumn();
  for (const Ref<Card>& card : inventoryCards) {
    if (card && (removeChest || !card->Is(CardType::Chest))) leaving.push_back(card);
  }
  for (const Ref<Card>& card : leaving) {
    ToggleTableLight(*card, false);
    StartRoutine(card->view().CoRemoveCard(0.3f));
    // An inventory card can still carry the cell it once had, where another card may now lie. The
    // check keeps that card from being cleared off the board.
    if (cards[card->cell()] == card) cards.Free(card->cell());
    inventoryController->RemoveCardFromInventory(*card);
    co_await Seconds{0.2f};
  }
  co_await Until{[&leaving] { return std::ranges::none_of(leaving, [](Card* card) { return IsSpawned(card); }); }};
}

Routine GameController::CoUnloadAssets(bool removeAnimations) {
  if (removeAnimations) TextureManager::Instance->Clean();
  ReleaseUnusedTextures();
  co_await Seconds{0.1f};
}

void GameController::Restart(bool removeCards) { StartRoutine(CoRestart(removeCards)); }

// Clears away the old run, resets its state and starts the next one. Input and interaction stop
// first, so that nothing picks cards while they are being removed.
Routine GameController::CoRestart(bool removeCards) {
  CloseInput();
  interactionController->Interrupt();
  MakeMissingPools();
  // The flag works once. A restart from the pause menu may interrupt a half-drawn path, so its
  // preview is taken down before the capture is shown.
  if (std::exchange(restartFromPause, false)) {
    previewUIController->RemovAllShadowSteps(false);
    if (cardPlayer->cardState->isHighlighted) cardPlayer->ToggleHighlight(false);
    ClearPathMarks();
    co_await CoShowCapture();
    co_await Seconds{0.5f};
  }
  if (removeCards) {
    ClearPathMarks();
    co_await CoRemoveCards(true);
  }
  const bool isTutorial = CurrentGameMode() == GameMode::Tutorial;
  if (!isTutorial) co_await CoUnloadAssets(false);

  // Assigns a fresh RunState to that base alone. What lies outside it, such as the selection, the
  // sorting layer and the deck, is reset by hand below; a new per-run field belongs in one of the
  // two places.
  static_cast<RunState&>(*this) = {};
  selectedCards.clear();
  layerManager->highestSortingLayer = LayerManager::kBand;
  uiController->UpdateMultiplierUI();
  deckCreator->Clear();
  if (isTutorial) {
    ResetTable();
    // The tutorial does not go through CoStart; the flag reports that the table is ready again.
    tutorialRestartDone = true;
  } else {
    StartRoutine(CoStart(false));
  }
}

void GameController::ClearPathMarks() {
  pathUIController->ResetPath();
  previewUIController->RemoveAllPreviewHighlights();
}

}  // namespace bw
