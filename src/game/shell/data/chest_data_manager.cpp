#include "game/shell/data/chest_data_manager.h"

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

std::string EmptyChests() { return records::CompactTemplate("chests.json"); }

}  // namespace

void CurrentUnlock::Fields(RecordIO& io) {
  io.Quoted("hasChest", hasChest).Quoted("type", type).Quoted("rank", rank);
  io.Require(!hasChest || IsHeistID(type), "a chest is of no heist");
}

void Inventory::Fields(RecordIO& io) { CurrentUnlock::Fields(io.Field("slot", slot)); }

void Chest::Fields(RecordIO& io) {
  io.Field("currentUnlock", currentUnlock).Field("inventory", inventory);
  io.Require(!currentUnlock.empty() && inventory.size() == kInventorySlots, "it does not have five slots");
}

void Chests::Fields(RecordIO& io) { io.Field("chest", chest).Require(!chest.empty(), "it has no slots"); }

void ChestDataManager::Start() {
  if (RegisterForApp()) chests = records::Load<Chests>(pref::kChestData, EmptyChests());
}

void ChestDataManager::Save() const { records::Save(pref::kChestData, chests); }

void ChestDataManager::Reset() { chests = records::Reset<Chests>(pref::kChestData, EmptyChests()); }

}  // namespace bw
