#include "game/presentation/results/result_menu_controller.h"

#include "engine/platform/preference_store.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

// Into the first free slot; without one the chest is lost.
std::optional<int> StoreChest(int type, int rank) {
  std::vector<Inventory>& slots = ChestDataManager::Instance->inventory();
  const auto free = std::ranges::find(slots, false, &Inventory::hasChest);
  if (free == slots.end()) return std::nullopt;
  free->hasChest = true;
  free->type = type;
  free->rank = rank;
  ChestDataManager::Instance->Save();
  return free - slots.begin();
}

}  // namespace

void ResultMenuController::BookOutcome(HeistOutcome& outcome) {
  const int heistID = HeistDataManager::Instance->currentHeistID;
  StatisticsManager::Instance->UpdateHeistData(heistID, outcome.hasWon);
  if (!outcome.hasWon) return;
  Prefs().SetInt(pref::kTotalWins, Prefs().GetInt(pref::kTotalWins) + 1);
  Prefs().Save();
  outcome.storedChestSlot = StoreChest(heistID, outcome.chestRank);
  CloudSaveManager::Instance->SaveCloudState();
}

Routine ResultMenuController::CoSetup(HeistOutcome outcome) {
  outcome_ = std::move(outcome);
  canAdvanced = true;
  co_return;
}

void BuildResultMenu(GameObject& root) {
  root.name = "ResultMenu";
  root.Add<ResultMenuController>();
}

}  // namespace bw
