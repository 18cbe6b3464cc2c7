/*
 * Counts results in one Statistics record, which is loaded at the start and written out whole
 * after each update. The rules in Fields hold only for reading: one bad row fails the entire
 * record, and counting then starts again from nothing.
 */
#include "game/shell/data/statistics_manager.h"

#include <algorithm>

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void StatisticHeistData::Fields(RecordIO& io) {
  io.Field("heistID", heistID).Field("totalGames", totalGames).Field("win", win).Field("loss", loss);
  // These follow the fields because they test the values just read.
  io.Require(IsHeistID(heistID), "a row is of no heist").Require(totalGames > 0, "a row counts no games");
  io.Require(win >= 0 && win <= totalGames, "a row has impossible wins");
}

void Statistics::Fields(RecordIO& io) {
  io.Field("heistData", heistData).Field("chestsOpened", chestsOpened).Field("treasuresStolen", treasuresStolen);
}

void StatisticsManager::Start() {
  // An instance that does not register loads nothing.
  if (RegisterForApp()) statistics = records::Load<Statistics>(pref::kStatisticsData).value_or(Statistics{});
}

void StatisticsManager::Save() const { records::Save(pref::kStatisticsData, statistics); }

void StatisticsManager::UpdateTreasureStolen(int amount) {
  statistics.treasuresStolen = SaturatingAdd(statistics.treasuresStolen, amount);
  Save();
}

void StatisticsManager::UpdateChestOpened() {
  statistics.chestsOpened = SaturatingAdd(statistics.chestsOpened, 1);
  Save();
}

void StatisticsManager::UpdateHeistData(int heistID, bool won) {
  std::vector<StatisticHeistData>& rows = statistics.heistData;
  // A new row starts at zero games, which reading would refuse, but the loop below raises it to
  // one before anything is saved.
  if (std::ranges::count(rows, heistID, &StatisticHeistData::heistID) == 0) rows.push_back({.heistID = heistID});
  for (StatisticHeistData& row : rows) {
    if (row.heistID != heistID) continue;
    // A win takes a row of 4 games and 3 wins to 5 and 4 and leaves its losses alone.
    for (int* count : {&row.totalGames, won ? &row.win : &row.loss}) *count = SaturatingAdd(*count, 1);
  }
  Save();
}

}  // namespace bw
