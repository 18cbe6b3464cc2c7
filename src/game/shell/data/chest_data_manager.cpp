/*
 * Loads, checks and stores the chest slots as one record. The Fields methods nest from Chests down
 * to the single slot. A slot deals with its own errors, while a wrong number of slots fails the
 * check of the record around it. Changes made through the accessors are stored when Save is
 * called.
 */
#include "game/shell/data/chest_data_manager.h"

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

std::string EmptyChests() { return records::CompactTemplate("chests.json"); }

}  // namespace

void CurrentUnlock::Fields(RecordIO& io) {
  const bool isSound = io.Attempt([this](RecordIO& slot) {
    slot.Quoted("hasChest", hasChest).Quoted("type", type).Quoted("rank", rank);
    slot.Require(!hasChest || IsHeistID(type), "a chest is of no heist");
  });
  // One unreadable slot must not cost the chests in the others.
  if (!isSound) *this = {};
}

// The label is read outside the base's Attempt, and a reset there clears the base part alone, so
// the label survives.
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
