/*
 * Fills the strip's slots with thief cards and then has the board show one of them. It runs when
 * the board opens and again when a contract has run out.
 */
#include "game/frontend/hideout/contracts_selection_ui_controller.h"

#include "engine/core/pool.h"
#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/shell/pref_keys.h"

namespace bw {

void ContractsSelectionUIController::Setup() {
  using Item = HideoutThiefItemController;
  for (int slot = 0; slot < Contracts::kSlotCount; ++slot) {
    Ref<Item>& item = currentThiefCards[slot];
    // Spawned only on the first run; later ones reuse the card and just refresh it.
    if (!item) item = Pool::Named("Pool")->Spawn<Item>(Item::kTemplate, thiefSlots[slot]);
    item->MoveCardToLayer(kItemOrder);
    item->Show(slot);
    thiefNameTexts[slot]->SetText(ThiefName(item->thiefID));
  }
  const int lastShown = Prefs().GetInt(pref::kLastSelectedContract);
  // ShowSlot uses the number as an index, so a stored value outside the slots is pulled in: with
  // three slots, 7 becomes 2.
  contractsMenuController->ShowSlot(std::clamp(lastShown, 0, Contracts::kSlotCount - 1), true);
}

}  // namespace bw
