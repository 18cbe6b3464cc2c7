#pragma once

#include "game/frontend/contracts/contracts_manager.h"
#include "game/shell/menu/rope_menu.h"

namespace bw {

class ContractsHighscoreUIController;
class ContractsMenuController;
class Sprite;

// The lists of the three contracts of today, yesterday and the day before.
class ContractsHighscoreMenuController : public RopeMenu {
 public:
  // The choice of one of the day's thieves.
  struct Tab {
    Ref<Button> button;
    Ref<Text> name;
    Ref<Sprite> image, indicator;
  };

  std::array<Tab, Contracts::kSlotCount> tabs;
  ContractsManager::DayThieves currentThiefCards{};
  Ref<ContractsHighscoreUIController> contractsHighscoreUIController;
  Ref<ContractsMenuController> contractsMenuController;
  // Unset until the menu has come down; its buttons do nothing until then.
  std::optional<DateTime> currentDate;
  Ref<Text> currentDateText;
  Ref<Button> olderButton, newerButton;
  // False from a change of thief until that list is in.
  bool canUpdate = true;
  int selectedContractID = 0;

  Routine CoDisplay();

 private:
  void Awake() override;
  void OnClosing() override;
  void Setup(DateTime date);
  void StepDay(int days);
  void ChooseThief(int index);
  void ShowList(int index);
  void UpdateIndicator(int index);
};

void BuildContractsHighscoreMenu(GameObject& root);

}  // namespace bw
