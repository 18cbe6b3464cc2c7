/*
 * Steps the board from slot to slot through ShowSlot, which in turn calls ShowArrows once the new
 * card is in currentInfoCard.
 */
#include "game/frontend/hideout/contracts_interaction_controller.h"

#include "engine/audio/audio.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"

namespace bw {

void ContractsInteractionController::Start() {
  buttonRight->Bind("Left", *this, [this] { Step(1); });
  buttonLeft->Bind("Right", *this, [this] { Step(-1); });
}

int ContractsInteractionController::ShownSlot() const {
  return contractsMenuController->contractsInfoUIController->currentInfoCard->ID;
}

// With three slots, slot 0 leaves only the right arrow and slot 2 only the left.
void ContractsInteractionController::ShowArrows() {
  buttonLeft->gameObject().SetActive(ShownSlot() > 0);
  buttonRight->gameObject().SetActive(ShownSlot() < Contracts::kSlotCount - 1);
}

void ContractsInteractionController::Step(int by) {
  Audio().Play("hideoutSelectThief");
  // The index stays in range because ShowArrows hides the arrow that would lead past either end.
  contractsMenuController->ShowSlot(ShownSlot() + by, false);
}

}  // namespace bw
