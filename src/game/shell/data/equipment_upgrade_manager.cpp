/*
 * Marks an equipment card's task as completed when a heist reports it, and announces that with a
 * banner. A report that does not fit the card's state is dropped silently. The banner hangs from
 * the table's anchor, so a table must be present.
 */
#include "game/shell/data/equipment_upgrade_manager.h"

#include <algorithm>

#include "game/heist/game_controller.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/upgrade_complete_menu_controller.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

bool IsNextOpenTask(const EquipmentCard& card, int task) {
  const auto next =
      std::ranges::find_if(card.upgrade, [](Upgrade each) { return !each.isCompleted || !each.isUpgraded; });
  // Only the first task not yet both completed and claimed can count. If task 0 is claimed and
  // task 1 completed but unclaimed, a report of task 2 is refused until task 1 is claimed.
  return next != card.upgrade.end() && !next->isCompleted && next - card.upgrade.begin() == task;
}

}  // namespace

void EquipmentUpgradeManager::ReportUpgradeComplete(CardType type, int task) {
  if (CurrentGameMode() == GameMode::Tutorial) return;
  EquipmentDataManager& store = *EquipmentDataManager::Instance;
  for (EquipmentCard& card : store.equipment.equipmentCards) {
    if (card.name != Name(type) || !card.isUnlocked || !IsNextOpenTask(card, task)) continue;
    card.upgrade[task].isCompleted = true;
    store.Save();
    CloudSaveManager::Instance->SaveCloudState();
    auto& banner = Instantiate<UpgradeCompleteMenuController>(BuildUpgradeCompleteMenu, Table().GameAnchor);
    banner.StartRoutine(banner.CoDisplay(type, task));
  }
}

}  // namespace bw
