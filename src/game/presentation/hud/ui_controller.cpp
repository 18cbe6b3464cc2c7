/*
 * Prepares the table's display when it wakes: it binds the pause button, shifts the layout to suit
 * the screen's height and picks the decorations for the game mode. Afterwards it refreshes the
 * counters on request and opens the pause menu, which turns the pause button back on when it
 * closes.
 */
#include "game/presentation/hud/ui_controller.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/pause/pause_menu_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

void Lower(std::initializer_list<Node> nodes, float distance) {
  for (const Node& node : nodes) node.object->localPosition.y -= distance;
}

// Keeps the node's own depth.
void Put(Node node, Vec2 at) { node.object->localPosition = {at, node.object->localPosition.z}; }

}  // namespace

void UIController::Awake() {
  pauseButton->Bind("Pause", *this, &UIController::Pause);
  FitToScreen();
  if (UIUtility::IsTallScreen()) FitToTallScreen();
  // Read after the fitting, since a tall screen moves the button. The pause menu slides the button
  // away from this height and back to it.
  pauseButtonY = pauseButton->gameObject().localPosition.y;
  DressTable();
}

void UIController::Pause() {
  const GameController& table = Table();
  // A lesson can be paused even while taps are blocked, until its game has ended.
  const bool isAllowed = table.canTap || (CurrentGameMode() == GameMode::Tutorial && !table.gameEnd);
  // The back key comes here too, whether the button is on or not.
  if (!isAllowed || table.isPaused || !pauseButton->IsInteractable()) return;
  // Stays off until the menu has closed, which keeps a second menu from being spawned.
  pauseButton->SetInteractable(false);
  pauseMenuController = GamePool().Spawn<PauseMenuController>("PauseMenu", table.GameAnchor);
  StartRoutine(pauseMenuController->CoToggleMenu(true));
}

void UIController::UpdateDeckDisplay(int count) {
  // A count of 0 is shown as 0; only a negative one asks the deck.
  deckText->SetText(std::to_string(count < 0 ? Table().deckCreator->GetDeckSize() : count));
}

void UIController::UpdateMultiplierUI() { multiplierText->SetText(std::to_string(Table().cardMultiplier)); }

void UIController::FitToScreen() {
  const int height = UIUtility::GetScreenHeight();
  if (height == UIUtility::kShortHeight) return;
  // Any height that is neither the short nor the tablet one lowers the table by 130.
  Lower({cardSlotsAnchor, cardAnchor, tableBgAnchor}, height == UIUtility::kTabletHeight ? 20 : 130);
}

void UIController::FitToTallScreen() {
  // Comes on top of FitToScreen: a card anchor lowered by 130 there ends up 230 lower. The table's
  // background takes no part in this second shift.
  Lower({cardSlotsAnchor, cardAnchor}, 100);
  Lower({arm, inventory}, 239);
  tableDecoL->gameObject().localPosition.y = -832;
  tableDecoR->gameObject().localPosition.y = -1535;
  tableIcon->gameObject().localPosition.y = -1865;
  Put(deckIcon, {-554, -75});
  Put(pauseButton, {523, -54});
  Put(multiplierIcon, {-18, -278});
  Put(tutorialText, {0, -150});
}

void UIController::DressTable() {
  deckIcon->SetActive(CurrentGameMode() != GameMode::Tutorial);
  tableDecoT->gameObject().SetActive(CurrentGameMode() == GameMode::Contract);
  switch (CurrentGameMode()) {
    case GameMode::Tutorial: break;
    // Heist 3 gets "tableIcon3". The other modes leave the icon as it was built.
    case GameMode::Normal: tableIcon->SetSprite(fmt::format("tableIcon{}", CurrentHeistID())); break;
    case GameMode::Contract:
      tableDecoL->SetSprite("tableItemsContractL");
      tableDecoR->SetSprite("tableItemsContractR");
      break;
    case GameMode::Daily: tableDecoL->SetSprite("tableItemsDaily"); break;
  }
}

}  // namespace bw
