#pragma once

#include <array>

#include "engine/core/game_object.h"
#include "game/frontend/contracts/contract.h"

namespace bw {

class ContractsMenuController;
class HideoutThiefItemController;
class Text;

// The strip of the three slots' thieves.
class ContractsSelectionUIController : public Component {
 public:
  static constexpr int kItemOrder = 10;

  Ref<ContractsMenuController> contractsMenuController;
  std::array<Ref<GameObject>, Contracts::kSlotCount> thiefSlots;
  std::array<Ref<HideoutThiefItemController>, Contracts::kSlotCount> currentThiefCards;
  std::array<Ref<Text>, Contracts::kSlotCount> thiefNameTexts;

  // Brings all three up to date, and has the board show the slot that it showed last.
  void Setup();
};

}  // namespace bw
