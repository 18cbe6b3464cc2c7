#pragma once

#include <array>

#include "game/shell/game_mode.h"
#include "game/shell/menu/rope_menu.h"

namespace bw {

class ContractsMenuController;
class ScrollArea;

// Shows what the player holds from each castle, and which of the sixteen stolen goods have been found.
class StolenGoodsMenuController : public RopeMenu {
 public:
  Ref<ScrollArea> scrollUI;
  // The collection's cards go here, at their full size.
  Ref<GameObject> content;
  // By castle.
  std::array<Ref<Text>, kCastleCount> amountTexts;
  std::array<float, 3> dropItemXPos{220, 610, 1000};
  Ref<ContractsMenuController> contractsMenuController;

  void Display() { StartRoutine(CoDisplay()); }

 private:
  Routine CoDisplay();
  void Setup();
  void AddCard(int value, Vec3 at);
  void OnClosing() override;
};

void BuildStolenGoodsMenu(GameObject& root);

}  // namespace bw
