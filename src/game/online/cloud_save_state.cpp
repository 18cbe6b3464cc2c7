/*
 * Lists the fields of the cloud save for reading and writing, and checks them on the way. Store
 * records travel as JSON text inside the JSON, so each one that can be restored is parsed on
 * trial, and one bad record makes the whole save unreadable.
 */
#include "game/online/cloud_save_state.h"

#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/record.h"
#include "game/shell/data/stolen_goods_manager.h"

namespace bw {
namespace {

// Far beyond any player, and far enough from overflow to go on counting.
constexpr int kMostWins = 1'000'000'000;

// The parsed record is thrown away; only the text is kept, and Restore parses it again. Empty text
// passes because Restore skips it.
template <class Record>
void Nested(RecordIO& io, const char* key, std::string& text) {
  io.Optional(key, text).Require(text.empty() || FromJson<Record>(text), std::string(key) + " is damaged");
}

}  // namespace

void CloudSaveState::Fields(RecordIO& io) {
  io.Optional("date", date).Field("progress", progress).Optional("version", version).Field("totalWins", totalWins);
  // The total is later added into the progress number, so a negative or enormous one is refused
  // here.
  io.Require(totalWins >= 0 && totalWins <= kMostWins, "totalWins is out of range");
  io.Field("tutorialDone", tutorialDone).Field("heistsComplete", heistsComplete);
  Nested<Heists>(io, "heistDataJSON", heistDataJSON);
  Nested<Equipment>(io, "equipmentDataJSON", equipmentDataJSON);
  // Never restored, so never in the way.
  io.Optional("thiefDataJSON", thiefDataJSON);
  Nested<Chests>(io, "chestDataJSON", chestDataJSON);
  Nested<StolenGoods>(io, "stolenGoodsDataJSON", stolenGoodsDataJSON);
  Nested<StolenGoodCollection>(io, "stolenGoodsCollectionJSON", stolenGoodsCollectionJSON);
}

}  // namespace bw
