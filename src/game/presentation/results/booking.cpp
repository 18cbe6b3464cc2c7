/*
 * Records a finished heist in one pass. A loss only reaches the statistics. A win is also counted,
 * stores a chest and marks the heist complete, while the highscore table and the leaderboard are
 * for normal heists alone. The preferences are saved after the last change to them, and the cloud
 * save comes at the end.
 */
#include "game/presentation/results/booking.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/platform/preference_store.h"
#include "game/heist/heist_outcome.h"
#include "game/online/cloud_save_manager.h"
#include "game/online/game_service_manager.h"
#include "game/online/leaderboard_type.h"
#include "game/online/packed_leaderboard_score.h"
#include "game/presentation/results/highscore_table.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

using Achievement = GameServiceManager::AchievementType;

// Inclusive: rank 10 earns the achievement, rank 9 does not.
constexpr int kRankOfAGreatChest = 10;

// Into the first free slot; without one the chest is lost.
std::optional<int> StoreChest(int type, int rank) {
  // A reference, so the chest is written straight into the manager's own slots before Save.
  std::vector<Inventory>& slots = ChestDataManager::Instance->inventory();
  const auto free = std::ranges::find(slots, false, &Inventory::hasChest);
  if (free == slots.end()) return std::nullopt;
  free->hasChest = true;
  free->type = type;
  free->rank = rank;
  ChestDataManager::Instance->Save();
  if (rank >= kRankOfAGreatChest) GameServiceManager::Instance->ReportAchievementCompleted(Achievement::chest);
  // The slot's index: 2 for the third one.
  return free - slots.begin();
}

void ReportHighscore(int castle, const Score& run) {
  const std::int64_t packed = PackedLeaderboardScore::Pack(run.score, run.chest, run.equipmentCardsUsed);
  GameServiceManager::Instance->SubmitScore(packed, Name(LeaderBoardOf(castle)));
}

// The list has an entry for each castle, and a last one for the daily heist.
void MarkHeistComplete(int heistID) {
  std::vector<std::string> entries = Split(Prefs().GetString(pref::kHeistsComplete), ',');
  // Fills up an empty or short list and cuts a long one. With three castles, "1,,x" becomes
  // "1,0,0,0", as whatever is not "1" counts as open.
  entries.resize(kCastleCount + 1);
  for (std::string& entry : entries) entry = entry == "1" ? "1" : "0";
  if (IsCastle(heistID)) entries[heistID] = "1";
  if (heistID == kDailyHeistID) entries.back() = "1";
  Prefs().SetString(pref::kHeistsComplete, fmt::to_string(fmt::join(entries, ",")));
  // Needs every castle and the daily heist. An ID that is neither has changed no entry above.
  if (std::ranges::count(entries, "0") == 0)
    GameServiceManager::Instance->ReportAchievementCompleted(Achievement::heists);
}

}  // namespace

void BookOutcome(HeistOutcome& outcome) {
  const int heistID = CurrentHeistID();
  // Comes before the check for a win, so that losses are counted too.
  StatisticsManager::Instance->UpdateHeistData(heistID, outcome.hasWon);
  if (!outcome.hasWon) return;

  Prefs().Increment(pref::kTotalWins);
  // Stays empty when no slot was free; the rest of the win is booked all the same.
  outcome.storedChestSlot = StoreChest(heistID, outcome.chestRank);
  if (CurrentGameMode() == GameMode::Normal) {
    const Score run{outcome.treasureScore, outcome.chestScore, outcome.equipmentIconString};
    HighscoreTable::Add(heistID, run);
    ReportHighscore(heistID, run);
  }
  MarkHeistComplete(heistID);
  Prefs().Save();
  CloudSaveManager::Instance->SaveCloudState();
}

}  // namespace bw
