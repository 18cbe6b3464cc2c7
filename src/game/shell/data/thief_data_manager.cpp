#include "game/shell/data/thief_data_manager.h"

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void Thief::Fields(RecordIO& io) {
  io.Quoted("ID", ID).Field("name", name).Field("selectedEquipmentCards", selectedEquipmentCards);
}

void Thieves::Fields(RecordIO& io) {
  io.Field("thief", thief).Require(IsNumberedInOrder(thief, kCount), "it does not list the eleven thieves");
}

void ThiefDataManager::Start() {
  if (RegisterForApp()) thieves = records::Load<Thieves>(pref::kThievesData, records::CompactTemplate("thieves.json"));
}

void ThiefDataManager::Save() const { records::Save(pref::kThievesData, thieves); }

}  // namespace bw
