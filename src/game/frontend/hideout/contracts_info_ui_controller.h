#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "engine/platform/date_time.h"
#include "game/shell/data/loadout.h"

namespace bw {

class ContractsLockUIController;
class ContractsMenuController;
class ContractsPlayUIController;
class HideoutThiefItemController;
class HourGlassController;
class Renderer;
class Sprite;
class Text;
struct ContractPrice;

// The sheet of the selected contract: its thief's rule and equipment, and then its price or the time that it has left.
class ContractsInfoUIController : public Component {
 public:
  static constexpr float kSlotSpacing = 600;

  Ref<Text> thiefDescText;
  Ref<HideoutThiefItemController> currentInfoCard;
  Ref<ContractsPlayUIController> contractsPlayUIController;
  Ref<ContractsLockUIController> contractsLockUIController;
  Ref<ContractsMenuController> contractsMenuController;
  bool canUpdateTimer = true;
  RoutineHandle contractTimer;
  Ref<GameObject> thiefSlotUI;
  std::array<Ref<Sprite>, kLoadoutSize> equipmentIcons;
  Template sealTemplate;
  Ref<GameObject> ShakeAnchor;
  Ref<HourGlassController> hourGlassController;

  // With `skipAnimation` the strip jumps to the item, and the writing fades in.
  void UpdateInfoUI(HideoutThiefItemController& thiefItem, bool skipAnimation);

 private:
  void Start() override;
  void ShowThief();
  void SlideStrip(bool skipAnimation);
  void ShowPrice(const ContractPrice& price);
  void UpdateBarUI(int amountNeeded, int amountAvailable);
  void Unlock();
  void ShowTimeLeft(DateTime::Duration left);
  Routine CoUnlockAnimation();
  Routine CoUpdateContractTimer();
  Routine CoFadeInUI();
  Routine CoFadeInDescUI();
};

}  // namespace bw
