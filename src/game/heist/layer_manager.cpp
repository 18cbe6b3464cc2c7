/*
 * Starts the draw order over at kBand, 5, which the path keeps; the next band handed out is 10, so
 * the cards are raised above it.
 */
#include "game/heist/layer_manager.h"

#include "game/heist/game_controller.h"
#include "game/heist/path/path_ui_controller.h"

namespace bw {

int NextBand() { return Table().layerManager->GetNextHighestSortLayer(); }

void LayerManager::ResetSortingLayers() {
  highestSortingLayer = kBand;
  for (Card* card : Table().cards.ByColumn()) card->MoveToFront();
  for (Card* card : Table().inventoryCards) {
    if (card) card->MoveToFront();
  }
  Table().pathUIController->UpdatePathOrder(kBand);
}

}  // namespace bw
