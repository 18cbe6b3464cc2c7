/*
 * Loads the thieves from the store or else from the template, then takes their names from the
 * template at every start. What lasts between runs is thus the chosen loadouts.
 */
#include "game/shell/data/thief_data_manager.h"

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void Thief::Fields(RecordIO& io) {
  io.Quoted("ID", ID).Field("name", name).Field("selectedEquipmentCards", selectedEquipmentCards);
}

void Thieves::Fields(RecordIO& io) {
  // IDs must run from 0 to 10 in order, which lets Start look a thief up by ID without leaving the
  // list.
  io.Field("thief", thief).Require(IsNumberedInOrder(thief, kCount), "it does not list the eleven thieves");
}

void ThiefDataManager::Start() {
  if (!RegisterForApp()) return;
  // Serves as both the fallback and the source of names, so it must itself read as a full record.
  const std::string fresh = records::CompactTemplate("thieves.json");
  thieves = records::Load<Thieves>(pref::kThievesData, fresh);
  // A name forms terms, so a damaged one would show as gibberish.
  const Thieves known = FromJson<Thieves>(fresh).value();
  for (Thief& thief : thieves.thief) thief.name = known.thief.at(thief.ID).name;
}

void ThiefDataManager::Save() const { records::Save(pref::kThievesData, thieves); }

}  // namespace bw
