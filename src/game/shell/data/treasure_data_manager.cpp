/*
 * Keeps two records: a catalogue of treasures, which falls back on a template, and a list of owned
 * items, which starts empty. Save writes both, so each new item also stores the catalogue again.
 */
#include "game/shell/data/treasure_data_manager.h"

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

// A word is stored as an object with one member, not as a bare text, so the lists hold entries
// like {"name": "x"}.
void Treasure::Word::Fields(RecordIO& io) { io.Field("name", name); }

void Treasure::Fields(RecordIO& io) {
  io.Field("category", category).Field("name", name).Field("prefix", prefix).Field("items", items);
}

void Treasures::Fields(RecordIO& io) { io.Field("treasure", treasure); }

void TreasureItem::Fields(RecordIO& io) { io.Field("itemQuality", itemQuality); }

void TreasureItems::Fields(RecordIO& io) { io.Field("items", items); }

void TreasureDataManager::Start() {
  if (!RegisterForApp()) return;
  treasures = records::Load<Treasures>(pref::kTreasureData, records::CompactTemplate("treasures.json"));
  treasureItems = records::Load<TreasureItems>(pref::kTreasureItems).value_or(TreasureItems{});
}

void TreasureDataManager::Save() const {
  records::Save(pref::kTreasureData, treasures);
  records::Save(pref::kTreasureItems, treasureItems);
}

TreasureItem TreasureDataManager::GetTreasureItem(int chestRank) {
  // The rank becomes the quality unchanged: rank 3 gives quality 3.
  treasureItems.items.push_back({chestRank});
  Save();
  // Answers a copy, so changing it does not touch the stored item.
  return treasureItems.items.back();
}

}  // namespace bw
