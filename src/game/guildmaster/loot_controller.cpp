/*
 * Fills a chest drop by drop, without keeping any state between calls. The two data managers say
 * whether the castle's insignia is still wanted; if so the first drop is one, and the chest's rank
 * sets the odds of more. Whatever is not an insignia becomes a treasure whose value follows the
 * rank.
 */
#include "game/guildmaster/loot_controller.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// In percent, by rank. The last column serves every rank that has none.
constexpr std::array kSecondInsigniaChance{0, 5, 20, 30, 45, 65, 70, 80, 85, 90, 95, 100};
constexpr std::array kThirdInsigniaChance{0, 1, 3, 5, 10, 15, 25, 35, 40, 45, 65, 75};
// How far below its chest's rank a stolen good may be.
constexpr int kValueSpread = 3;

}  // namespace

// A failed roll doesn't end the matter: at rank 3 the second drop has a 30 percent roll, and if
// that fails the third drop rolls against 30 again. Only after a second insignia does the third
// face the 5 of the other table.
std::vector<Drop> LootController::GetLootForChest(int chestType, int chestRank) {
  const bool isWanted = CheckIfCanDropInsigniaOfType(chestType);
  std::vector<Drop> drops;
  int insignia = 0;
  while (std::ssize(drops) < GetAmountOfItemsToDropForRank(chestRank)) {
    const bool isInsignia = isWanted && (insignia == 0 || CheckIfCanDropAnotherInsignia(insignia, chestRank));
    Log(isInsignia ? "candropisigina: True" : "candropisigina: False");
    drops.push_back(GetDropForChestTypeWithRank(chestType, chestRank, isInsignia));
    if (isInsignia) ++insignia;
  }
  return drops;
}

bool LootController::CheckIfCanDropInsigniaOfType(int type) {
  return IsCastle(type) && (EquipmentDataManager::Instance->CheckIfCanDropInsigniaOfType(type) ||
                            HeistDataManager::Instance->CheckIfCanDropInsigniaOfType(type));
}

bool LootController::CheckIfCanDropAnotherInsignia(int amountOfSpawnedInsignias, int chestRank) {
  if (amountOfSpawnedInsignias > 2) return false;
  const auto& chances = amountOfSpawnedInsignias == 2 ? kThirdInsigniaChance : kSecondInsigniaChance;
  const int chance = chestRank >= 0 && chestRank < std::ssize(chances) ? chances[chestRank] : chances.back();
  return RoundToInt(random::Float() * 100) < chance;
}

Drop LootController::GetDropForChestTypeWithRank(int type, int rank, bool canDropInsigina) {
  if (canDropInsigina) return {.type = Drop::Type::insignia, .insigniaType = type};
  // Rank 5 with a draw of 3 gives 2; rank 1 with the same draw gives -2, which is lifted to 1. A
  // negative rank counts as 0.
  return {.value = std::max(std::max(rank, 0) - random::Int(0, kValueSpread + 1), 1)};
}

}  // namespace bw
