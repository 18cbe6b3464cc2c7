#pragma once

#include "engine/core/game_object.h"

namespace bw {

class ContractsInfoUIController;
class ContractsInteractionController;
class ContractsLayerManager;
class ContractsScoreUIController;
class ContractsSelectionUIController;

// The buttons on the board itself. Menus only cover these: one that was switched off by its tag and then hidden, as
// when a contract runs out, would stay off.
inline constexpr char kContractButtonTag[] = "contractUIButton";

// The contract board: it ties its parts together, and shows them once the day's contracts are known.
class ContractsMenuController : public Component {
 public:
  Ref<ContractsSelectionUIController> contractsSelectionUIController;
  Ref<ContractsScoreUIController> contractsScoreUIController;
  Ref<ContractsInfoUIController> contractsInfoUIController;
  Ref<ContractsInteractionController> contractsInteractionController;
  Ref<ContractsLayerManager> contractsLayerManager;
  Ref<GameObject> backButton, lootButton;
  // Stands in for the contract until then.
  Ref<GameObject> waitingNote;

  void ShowSlot(int slot, bool skipAnimation);
  // Takes the back and stolen-goods buttons out of a menu's way, or brings them back.
  void SlideCornerButtons(bool away);
  // Switches every button of the scene, the hidden ones too.
  void ToggleAllButtons(bool active);

 private:
  void Start() override { StartRoutine(CoSetUp()); }
  Routine CoSetUp();

  float cornerButtonY_ = 0;
};

}  // namespace bw
