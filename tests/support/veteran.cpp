/*
 * Rolls a well-advanced profile into the running game's data managers and preferences, then
 * relaunches the game on it. The game has to be started first, because the managers are reached
 * through their live instances. Everything random comes from the caller's dice, so adding,
 * dropping or reordering a roll changes the profile that a given seed leads to.
 */
#include "support/veteran.h"

#include "engine/platform/preference_store.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/pref_keys.h"
#include "support/driver.h"

namespace bw {
namespace {

constexpr int kWins = 30;
constexpr int kHighestRank = 14;

// Both ends are included.
int AnyHeistID(std::mt19937& dice) { return std::uniform_int_distribution(kContractHeistID, kCastleCount - 1)(dice); }
int AnyRank(std::mt19937& dice) { return 1 + dice() % kHighestRank; }

void AdvanceEquipment(std::mt19937& dice) {
  std::vector<int> loadout;
  for (EquipmentCard& card : EquipmentDataManager::Instance->equipment.equipmentCards) {
    // Only ever unlocks; a card that was open stays open.
    card.isUnlocked |= dice() % 2;
    for (UnlockRequirement& requirement : card.unlockRequirements) {
      // One requirement in four, on average, stays a single insignia short, and the others are
      // exactly met.
      requirement.insigniaAmountCollected = requirement.insigniaAmountNeeded - (dice() % 4 == 0);
    }
    if (!card.isUnlocked) continue;
    card.upgrade.front().isCompleted = dice() % 2;
    // Only unlocked cards get this far, and the loadout may end up with free places. Once it is
    // full, the second roll is skipped.
    if (loadout.size() < kLoadoutSize && dice() % 2) loadout.push_back(card.ID);
  }
  EquipmentDataManager::Instance->Save();
  Prefs().SetString(pref::kSelectedEquipmentCards, FormatLoadout(loadout));
}

void GatherLoot(std::mt19937& dice) {
  for (int castle = 0; castle < kCastleCount; ++castle) {
    for (int left = dice() % 16; left > 0; --left) HeistDataManager::Instance->AddInsignia(castle);
    for (int left = dice() % 16; left > 0; --left) StolenGoodsManager::Instance->Add(AnyRank(dice), castle);
  }
  for (CurrentUnlock& slot : ChestDataManager::Instance->inventory()) {
    // Braces evaluate from left to right, which fixes the order of the rolls. Type and rank are
    // rolled for an empty slot as well.
    slot = {.hasChest = dice() % 4 > 0, .type = AnyHeistID(dice), .rank = AnyRank(dice)};
  }
  ChestDataManager::Instance->Save();
}

}  // namespace

void StartAsVeteran(Driver& game, std::mt19937& dice) {
  game.Start();
  for (const char* flag : {pref::kTutorialDone, pref::kFirstIntroDone, pref::kFirstGameDone}) {
    Prefs().SetBool(flag, true);
  }
  Prefs().SetInt(pref::kTotalWins, kWins);
  // Books as many wins as the total above claims, so that the two agree.
  for (int win = 0; win < kWins; ++win) StatisticsManager::Instance->UpdateHeistData(AnyHeistID(dice), true);
  GatherLoot(dice);
  AdvanceEquipment(dice);
  game.Relaunch();
}

}  // namespace bw
