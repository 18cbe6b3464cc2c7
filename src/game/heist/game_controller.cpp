/*
 * Sets up the heist scene and provides the basic moves on the table. Awake gathers the components,
 * the cell anchors and the pools; Start then rejects a damaged deck, resumes a saved heist or
 * begins a new one. The path helpers decide where a path may go, with the thief as its start
 * though selectedCards leaves the thief out. The card helpers change the board at once and let the
 * card's object follow.
 */
#include "game/heist/game_controller.h"

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/heist_music.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/heist/save/game_state_creator.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/table_light_controller.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/load_manager.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr Vec3 kAboveTheTable{0, 500, 0};
constexpr float kSlideSeconds = 0.3f;

// Whether the path runs straight from one of the two to the other.
bool CheckIfCardsAreConnected(const Card* first, const Card* second) {
  // The thief comes first, so the step from the thief to the first card is checked as well.
  const Card* previous = Table().cardPlayer;
  for (const Card* card : Table().selectedCards) {
    if ((previous == first && card == second) || (previous == second && card == first)) return true;
    previous = card;
  }
  return false;
}

}  // namespace

void GameController::Awake() {
  if (!RegisterForScene()) return;
  layerManager = Get<LayerManager>();
  uiController = Get<UIController>();
  previewUIController = Get<PreviewUIController>();
  pathUIController = Get<PathUIController>();
  cardIDManager = Get<CardIDManager>();
  floaterManager = Get<FloaterManager>();
  interactionController = Get<InteractionController>();
  inventoryController = Get<InventoryController>();
  deckCreator = Get<DeckCreator>();
  tutorialController = Get<TutorialController>();
  cardSelectionController = Get<CardSelectionController>();
  tableLightController = Get<TableLightController>();
  gameStateCreator = Get<GameStateCreator>();
  // The loop goes by column but the scene's array by row; Index() finds the right anchor for each
  // cell.
  for (const Cell cell : kCellsByColumn) slots[cell] = slotTransforms[cell.Index()];
  MakeMissingPools();
}

void GameController::MakeMissingPools() {
  // A pool that is already there is kept, so this can be called again without building a second
  // one.
  if (!currentGamePool) currentGamePool = Instantiate(BuildGamePool);
  if (!currentAnimationPool) currentAnimationPool = Instantiate(BuildAnimationPool);
  if (!currentChestPool) currentChestPool = Instantiate(BuildChestPool);
}

void GameController::Start() {
  // Tested before a deal can use the deck; a damaged one leads back to the main scene.
  if (!deckCreator->IsUsable()) {
    LoadManager::Instance->ChangeScene(scene::kMain);
    return;
  }
  heist_music::EnterScene();
  // When a saved heist is taken up, the fresh start below must not run as well.
  if (gameStateCreator->CreateGameState()) return;
  LoadManager::Instance->HideLoadOverlay();
  StartRoutine(CoStart(true));
}

// The path, the run's numbers and the deck are not reset here.
void GameController::ResetTable() {
  cards.Clear();
  inventoryCards = {};
  uiController->UpdateDeckDisplay(-1);
  gameEnd = false;
}

void GameController::CloseInput() {
  canTap = false;
  previewUIController->CancelReopening();
}

Card& GameController::PathEnd() const { return selectedCards.empty() ? *cardPlayer : *selectedCards.back(); }

Card& GameController::BeforePathEnd() const {
  // With one card on the path the thief comes before it. With none, this and PathEnd both give the
  // thief.
  return selectedCards.size() < 2 ? *cardPlayer : *selectedCards[selectedCards.size() - 2];
}

bool GameController::CanStepTo(const Card& card) const {
  const Cell from = PathEnd().cell();
  if (!from.Touches(card.cell())) return false;
  // A step across a shared side cannot cross the path. A diagonal one from (1,1) to (2,2) is
  // refused if the path already joins (1,2) and (2,1), in either direction.
  return from.SideOf(card.cell()) || !CheckIfCardsAreConnected(cards[{from.x, card.y}], cards[{card.x, from.y}]);
}

bool GameController::RaisesMultiplier(const Card& card) const {
  // Normally a card away from the thief raises the multiplier and a touching one does not; the
  // InvertedMultiplier contract swaps the two. Diagonal neighbours count as touching.
  return cardPlayer->cell().Touches(card.cell()) == IsPlaying(ContractThief::InvertedMultiplier);
}

std::string GameController::GetPlayerMovementDir(Cell from, Cell to) {
  if (!from.Touches(to)) return "Empty";
  // Rows are numbered downwards, so from (1,1) to (2,0) is "UpRight".
  const std::string vertical = to.y < from.y ? "Up" : to.y > from.y ? "Down" : "";
  return vertical + (to.x < from.x ? "Left" : to.x > from.x ? "Right" : "");
}

Card& GameController::SpawnCard(CardType type) {
  // The chest has a pool and a template of its own, and so must be told apart before anything is
  // spawned.
  Card& card = type == CardType::Chest    ? ChestPool().Spawn<Card>("cardChest", CardsAnchor)
               : type == CardType::Player ? GamePool().Spawn<Card>("cardPlayer", CardsAnchor)
                                          : GamePool().Spawn<Card>("cardTemplate", CardsAnchor);
  card.gameObject().localPosition = kAboveTheTable;
  return card;
}

Card& GameController::LayCard(CardType type, int startValue, Cell cell) {
  Card& card = SpawnCard(type);
  card.gameObject().SetPosition(SlotPosition(cell));
  // The card gets its cell before Create runs, so its setup can rely on having a place.
  cards.Place(card, cell);
  card.Create(type, startValue);
  card.MoveToFront();
  return card;
}

void GameController::ToggleTableLight(const Card& card, bool on, float delay) {
  if (card.IsLitLightSource()) StartRoutine(tableLightController->CoToggleLight(card.x, card.y, on, delay));
}

void GameController::FlyToCell(Card& card, float seconds, Ease ease) {
  // In the table's own space, so that a shake in mid-flight leaves no offset behind.
  tween::MoveLocal(card, CardsAnchor->ToWorld().Undo(SlotPosition(card.cell())), seconds, ease);
}

void GameController::SlideCard(Card& card, Cell to, Ease ease) {
  // The light is found by the card's cell, so it must go out before the move changes that cell.
  // The new one waits for the length of the slide and comes on as the card arrives.
  ToggleTableLight(card, false);
  cards.Move(card, to);
  ToggleTableLight(card, true, kSlideSeconds);
  FlyToCell(card, kSlideSeconds, ease);
}

void GameController::ShakeTable(float magnitude, float seconds) {
  StartRoutine(UIUtility::CoShake(magnitude, seconds, GameAnchor));
}

}  // namespace bw
