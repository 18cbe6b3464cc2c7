#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/single_instance.h"
#include "engine/core/tween.h"
#include "game/heist/board.h"
#include "game/heist/cards/card_string.h"
#include "game/heist/heist_outcome.h"

namespace bw {

class CardIDManager;
class CardSelectionController;
class DeckCreator;
class FloaterManager;
class GameStateCreator;
class InteractionController;
class InventoryController;
class LayerManager;
class PathUIController;
class PreviewUIController;
class ResultMenuController;
class TableLightController;
class TutorialController;
class UIController;
struct CardData;
struct PlayerData;

inline constexpr int kInventorySlotCount = 3;

// The numbers of one heist, with the values that it starts with.
struct RunState {
  static constexpr int maxStealth = 10;

  int gold = 0;
  int chestScore = 0;
  // At the start of the move, and after the path as it stands.
  int stealth = maxStealth;
  int currentStealth = maxStealth;
  // What the next path card is multiplied by.
  int cardMultiplier = 1;
  int focusPotionValue = 0;
  int turn = 1;

  bool isFirstDeal = true;
  // The thief is caught, or would be on the path as it stands.
  bool isDead = false;
  bool hasWon = false;
  bool chestCollected = false;

  // For upgrade tasks and achievements.
  bool hasUsedHide = false;
  int amountOfBoardClears = 0;
  int amountOfTrapsDisarmed = 0;
  int amountOfTrapsActivated = 0;
  int amountOfCardsPlayedAfterExit = 0;
  int amountOfBlackJackUsedOnEnemy = 0;
  int amountOfPathGreater5 = 0;
  int amountOfChestNotPickedUp = 0;
  int amountOfPathsPlayedAfterExit = 0;
  int amountOfTreasuresToTraitorsPayed = 0;
};

// The hub of the heist scene: it owns the board, the path and the run's numbers, and drives the turn from the deal
// through the move to the next deal or the heist's end.
class GameController : public Component, public RunState, public SingleInstance<GameController> {
 public:
  static constexpr int width = kBoardWidth;
  static constexpr int height = kBoardHeight;

  // Set by the scene. The cell anchors go row by row from the top left.
  std::array<Ref<GameObject>, kCellCount> slotTransforms;
  std::array<Ref<GameObject>, kInventorySlotCount> inventorySlots;
  Ref<GameObject> GameAnchor;
  Ref<GameObject> CardsAnchor;

  Ref<LayerManager> layerManager;
  Ref<UIController> uiController;
  Ref<PreviewUIController> previewUIController;
  Ref<PathUIController> pathUIController;
  Ref<CardIDManager> cardIDManager;
  Ref<FloaterManager> floaterManager;
  Ref<InteractionController> interactionController;
  Ref<InventoryController> inventoryController;
  Ref<DeckCreator> deckCreator;
  Ref<TutorialController> tutorialController;
  Ref<CardSelectionController> cardSelectionController;
  Ref<TableLightController> tableLightController;
  Ref<GameStateCreator> gameStateCreator;
  Ref<ResultMenuController> resultMenuController;
  Ref<GameObject> currentGamePool;
  Ref<GameObject> currentAnimationPool;
  Ref<GameObject> currentChestPool;

  Board cards;
  Grid<Ref<GameObject>> slots;
  Ref<Card> cardPlayer;
  std::array<Ref<Card>, kInventorySlotCount> inventoryCards;
  // The path, without the thief.
  std::vector<Ref<Card>> selectedCards;

  // The turn is waiting for the player.
  bool canTap = false;
  // The pause menu is open. It is a gate of its own, and leaves the others alone.
  bool isPaused = false;
  bool gameEnd = false;
  bool restartFromPause = false;
  bool tutorialRestartDone = false;

  bool TakesInput() const { return canTap && !isPaused; }
  // Clears canTap, and keeps a preview that is still running from setting it again.
  void CloseInput();

  // The last path card, or the thief; and the one before that.
  Card& PathEnd() const;
  Card& BeforePathEnd() const;
  // Whether the path may go on to this card: it touches the path's end, and the step crosses no earlier one.
  bool CanStepTo(const Card& card) const;
  bool RaisesMultiplier(const Card& card) const;
  static std::string GetPlayerMovementDir(Cell from, Cell to);

  Vec3 SlotPosition(Cell cell) const { return slots[cell]->position(); }
  // A blank card object of the right template, waiting above the table. Place it, then Create it.
  Card& SpawnCard(CardType type);
  // Creates a card for that cell, which waits above the table until it flies in.
  Card& ReadyCard(CardString face, Cell cell);
  void FlyIn(Card& card, float seconds);
  // Creates a card that lies in its cell at once.
  Card& LayCard(CardType type, int startValue, Cell cell);
  // Switches the table light under the card, if that is a burning light source.
  void ToggleTableLight(const Card& card, bool on, float delay = 0);
  // Moves a card's object onto its cell.
  void FlyToCell(Card& card, float seconds, Ease ease);
  // Moves a card to a free cell: on the board at once, on the table over a moment, with its table light.
  void SlideCard(Card& card, Cell to, Ease ease = Ease::InOutSine);
  void GrowChest(Card& chest, tween::Shake shake);
  void ShakeTable(float magnitude = 10, float seconds = 0.2f);

  // Frees the board and the slots for a heist that is about to begin.
  void ResetTable();
  Routine CoStart(bool isDelayed);
  // Lays a saved board out instead (save/game_state_creator.cpp).
  Routine CoCreateCards(PlayerData playerData, std::vector<CardData> cardDataList);
  Routine CoDeal(bool blackJackDeal);
  Routine CoChangeTheme();

  // Works out light and sight anew; then the thief is caught, or the player has the turn.
  Routine CoUpdateCardStates(bool saveGameState);
  void ClearCardStates();

  // Carries out the path.
  Routine CoScore();
  Routine CoMoveGameBoard();
  bool CheckRoomClear() const { return cards.ByColumn().size() <= 1; }

  Routine CoGameEnd(bool win);
  void Restart(bool removeCards);
  Routine CoRemoveCards(bool removeChest);

 private:
  struct Move;

  void Awake() override;
  void Start() override;
  void MakeMissingPools();

  Routine CoPlaceThief();
  Routine CoFlyIn(Ref<Card> card);

  Routine CoPlayerCaught();
  Routine CoShowCapture();
  void ContinueGame(bool saveGameState);

  void PutPreviewAway();
  Move BeginMove();
  Routine CoStep(Move* move);
  void PayFor(const Card& card, Move& move);
  void Collect(const Card& card, int amount, int maxGems, size_t step);
  void PayTraitor(const Card& traitor);
  Routine CoClearCell(Move* move);
  void TakeChest(Card& chest, size_t step);
  void Pocket(Card& card);
  Routine CoPutBack(Ref<Card> card, Cell to);
  void LeaveThroughExit();
  Routine CoLetFollow(int followedID, Cell cell);
  Routine CoCaughtOnPath(Cell cell);
  void FinishMove(const Move& move);

  Routine CoMoveCard(Ref<Card> card, Cell to);
  Routine CoEndTurn(bool isExit);
  void RewardRoomClear();
  Routine CoGrowChests();
  void ContinueTutorial(bool isExit);
  bool CheckIfTutorialCanAdvance(bool isExit) const;

  HeistOutcome RecordOutcome(bool win);
  bool RecordHighscore();
  Routine CoRestart(bool removeCards);
  void ClearPathMarks();

  Routine CoUnloadAssets(bool removeAnimations);
};

// The heist that is being played.
inline GameController& Table() { return *GameController::Instance; }

}  // namespace bw
