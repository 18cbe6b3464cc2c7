/*
 * Each request raises a shared counter by ten, so the latest caller gets the highest order, until
 * a reset starts it over.
 */
#pragma once

#include "game/frontend/hideout/contracts_selection_ui_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"

namespace bw {

// Hands out sort orders above the board.
class ContractsLayerManager : public Component {
 public:
  static constexpr int kLowest = 60;

  Ref<ContractsSelectionUIController> contractsSelectionUIController;
  int highestSortingLayer = kLowest;

  int GetNextHighestSortLayer() { return highestSortingLayer += 10; }
  // Every card is dereferenced, so the strip's Setup must have filled them first. The next order
  // handed out is then 70.
  void ResetSortingLayers() {
    highestSortingLayer = kLowest;
    for (const auto& item : contractsSelectionUIController->currentThiefCards) item->MoveCardToLayer(kLowest);
  }
};

}  // namespace bw
