/*
 * Keeps two lists that are saved together: a running total for each heist, and the first find of
 * each value. Add feeds both, while removal touches the totals alone. The sums and matches are
 * worked out afresh from the totals on each call.
 */
#include "game/shell/data/stolen_goods_manager.h"

#include <algorithm>

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void StolenGood::Fields(RecordIO& io) { io.Field("value", value).Field("heistID", heistID); }

void StolenGoods::Fields(RecordIO& io) { io.Field("stolenGoods", stolenGoods); }

void StolenGoodsManager::Start() {
  if (!RegisterForApp()) return;
  stolenGoods = records::Load<StolenGoods>(pref::kStolenGoodsData).value_or(StolenGoods{});
  // The two records load separately, so damage to one does not cost the other.
  stolenGoodCollection = records::Load<StolenGoodCollection>(pref::kStolenGoodCollectionData).value_or(StolenGoods{});
}

void StolenGoodsManager::Save() const {
  records::Save(pref::kStolenGoodsData, stolenGoods);
  records::Save(pref::kStolenGoodCollectionData, stolenGoodCollection);
}

void StolenGoodsManager::Add(int value, int heistID) {
  std::vector<StolenGood>& totals = stolenGoods.stolenGoods;
  // ChangeTotal adds no rows, so a new heist needs its zero row first. Removing from a heist
  // without a row therefore changes no total.
  if (std::ranges::count(totals, heistID, &StolenGood::heistID) == 0) totals.push_back({0, heistID});
  std::vector<StolenGood>& found = stolenGoodCollection.stolenGoods;
  // If heist 1 yields 50 and heist 2 does later, the entry for 50 stays with heist 1.
  if (std::ranges::count(found, value, &StolenGood::value) == 0) found.push_back({value, heistID});
  // This comes last because it saves both lists.
  ChangeTotal(heistID, value);
}

void StolenGoodsManager::ChangeTotal(int heistID, int by) {
  for (StolenGood& total : stolenGoods.stolenGoods) {
    if (total.heistID == heistID) total.value = SaturatingAdd(total.value, by);
  }
  Save();
}

int StolenGoodsManager::GetTotalAmountOfStolenGoods() const {
  int sum = 0;
  for (const StolenGood& total : stolenGoods.stolenGoods) {
    // Totals under negative IDs are kept but not counted here.
    if (total.heistID >= 0) sum = SaturatingAdd(sum, total.value);
  }
  return sum;
}

int StolenGoodsManager::GetTotalAmountOfStolenGoodsFromHeist(const std::vector<int>& heistIDs) const {
  int sum = 0;
  // An ID that is listed twice is added twice, and one without a total adds nothing.
  for (const int heistID : heistIDs) {
    for (const StolenGood& total : stolenGoods.stolenGoods) {
      if (total.heistID == heistID) sum = SaturatingAdd(sum, total.value);
    }
  }
  return sum;
}

int StolenGoodsManager::GetAmountOfStolenGoodsFromHeistsWithValue(const std::vector<int>& heistIDs, int value) const {
  int matches = 0;
  for (const StolenGood& total : stolenGoods.stolenGoods) {
    // A heist without a row does not match even a value of 0. IDs {1, 2, 2} with a total of 50 for
    // heist 2 alone give 2 for the value 50.
    if (total.value == value) matches += static_cast<int>(std::ranges::count(heistIDs, total.heistID));
  }
  return matches;
}

}  // namespace bw
