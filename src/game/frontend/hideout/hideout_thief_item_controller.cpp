/*
 * Shows the thief of one contract slot as a portrait, or a locked picture until the contract is
 * unlocked, and offers lookups from a thief's number to its data, translated name and portrait.
 */
#include "game/frontend/hideout/hideout_thief_item_controller.h"

#include <fmt/format.h>

#include "engine/graphics/build.h"
#include "engine/platform/terms.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/shell/data/thief_data_manager.h"

namespace bw {

Contract& HideoutThiefItemController::contract() const {
  // Looked up afresh on each call, so a replaced contract is seen at once; ID has to be a valid
  // slot.
  return ContractsManager::Instance->currentContracts.contracts[ID];
}

void HideoutThiefItemController::Show(int slot) {
  // The slot comes first, since contract() reads ID.
  ID = slot;
  thiefID = contract().thiefID;
  image->SetSprite(contract().isUnlocked ? ThiefPortrait(thiefID) : kLockedSprite);
  gameObject().name = fmt::format("{} / {}", ThiefWithID(thiefID).name, slot);
}

void HideoutThiefItemController::MoveCardToLayer(int layer) { image->sortingOrder = layer; }

void BuildHideoutThiefItem(GameObject& root) { root.Add<HideoutThiefItemController>().image = AddSprite(root, ""); }

const Thief& ThiefWithID(int thiefID) { return ThiefDataManager::Instance->thieves.thief.at(thiefID); }

std::string ThiefName(int thiefID) { return Translate("cardType." + ThiefWithID(thiefID).name); }

std::string ThiefPortrait(int thiefID) { return fmt::format("thiefPortrait{}", thiefID); }

}  // namespace bw
