/*
 * Brings the board up once contracts exist, and passes each change of slot on to the info panel,
 * the score slate and the arrows.
 */
#include "game/frontend/hideout/contracts_menu_controller.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_interaction_controller.h"
#include "game/frontend/hideout/contracts_score_ui_controller.h"
#include "game/frontend/hideout/contracts_selection_ui_controller.h"

namespace bw {

Routine ContractsMenuController::CoSetUp() {
  // Taken before any slide, as the resting height from which both corner buttons are placed. The
  // targets are absolute, so repeated slides do not add up.
  cornerButtonY_ = backButton->localPosition.y;
  co_await Until{[] { return ContractsManager::Instance->hasGenerated(); }};
  waitingNote->SetActive(false);
  contractsInfoUIController->gameObject().SetActive(true);
  contractsScoreUIController->gameObject().SetActive(true);
  // Comes last because it ends in ShowSlot, which starts routines on the panels switched on above.
  contractsSelectionUIController->Setup();
}

// Needs a slot from 0 to kSlotCount - 1 whose card Setup has filled. UpdateInfoUI goes first,
// since the score request and the arrows both read the currentInfoCard that it sets.
void ContractsMenuController::ShowSlot(int slot, bool skipAnimation) {
  contractsInfoUIController->UpdateInfoUI(*contractsSelectionUIController->currentThiefCards[slot], skipAnimation);
  contractsScoreUIController->UpdateScoreUI();
  contractsInteractionController->ShowArrows();
}

void ContractsMenuController::SlideCornerButtons(bool away) {
  for (const Ref<GameObject>& button : {backButton, lootButton}) {
    tween::MoveLocalY(button, cornerButtonY_ + (away ? 250 : 0), 0.2f, Ease::OutSine);
  }
}

void ContractsMenuController::ToggleAllButtons(bool active) {
  for (Button* button : gameObject().GetInChildren<Button>(true)) button->SetInteractable(active);
}

}  // namespace bw
