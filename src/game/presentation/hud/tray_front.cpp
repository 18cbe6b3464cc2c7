#include "game/presentation/hud/tray_front.h"

#include "engine/graphics/sprite.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {

void TrayFront::LateUpdate() {
  // The result screen takes its chest out of the tray and far up the stack.
  if (Table().gameEnd && Table().resultMenuController) return;
  constexpr int kAboveFace = 4;
  int order = kAboveFace;
  // A card that is fading out has given up its slot, but still stands in the tray.
  for (const Card* card : Table().inventoryController->slots->GetInChildren<Card>()) {
    if (card->gameObject().localPosition.z != InventoryController::kInSlot.z) continue;
    order = std::max(order, card->cardUI->cardBase->sortingOrder + kAboveFace);
  }
  SetSortingOrder(this, order);
}

}  // namespace bw
