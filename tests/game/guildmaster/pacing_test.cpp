/*
 * Simulates whole careers without playing a heist, to check how often wins unlock something.
 * MostWantedCastle picks the castle to rob, BotRank draws the chest's rank, and PlayCareer feeds
 * the real loot into the shared heist and equipment records until nothing is left to unlock. The
 * test averages a hundred such careers. They all start from the same records, because PlayCareer
 * puts back what it changed.
 */
#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "game/guildmaster/loot_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "guild_test.h"

namespace bw {
namespace {

// The careful bot takes a chest as soon as it can. Of a hundred that it wins, so many have rank 1, 2, 3 and 4.
constexpr std::array kChestsByRank{59, 31, 8, 2};

int BotRank() {
  // The weights add up to 100. A roll of 95 leaves 36 after rank 1, 5 after rank 2 and falls below
  // zero at rank 3, so the rank is 3.
  int roll = random::Int(0, 100);
  int rank = 1;
  while ((roll -= kChestsByRank.at(rank - 1)) >= 0) ++rank;
  return rank;
}

// A player who always robs the castle that the nearest unlock asks for. Everything is counted in wins.
struct Career {
  int wins = 0;
  int allCastlesAt = 0;
  int longestWait = 0;
};

// Finds the unlock with the fewest insignia still missing and returns a castle that gives one of
// them. On a tie the earlier record wins, and heists are weighed before equipment. Empty means
// that no open castle leads to a further unlock.
std::optional<int> MostWantedCastle() {
  std::optional<int> castle;
  int fewest = 0;
  const auto weigh = [&](const auto& requirements) {
    int missing = 0;
    int wanted = 0;
    for (const auto& need : requirements) {
      if (need.IsMet()) continue;
      // An unlock that needs insignia from a castle still locked is out of reach, so it is dropped
      // whole.
      if (!HeistDataManager::Instance->GetCurrentHeist(need.insigniaTypeNeeded).isUnlocked) return;
      missing += need.insigniaAmountNeeded - need.insigniaAmountCollected;
      wanted = need.insigniaTypeNeeded;
    }
    if (missing == 0 || (castle && missing >= fewest)) return;
    fewest = missing;
    castle = wanted;
  };
  for (const Heist& heist : HeistDataManager::Instance->heists.heist) weigh(heist.heistUnlockRequirements);
  for (const EquipmentCard& card : EquipmentDataManager::Instance->equipment.equipmentCards) {
    weigh(card.unlockRequirements);
  }
  return castle;
}

// Leaves the records as it found them.
Career PlayCareer(int (*rank)()) {
  HeistDataManager& castles = *HeistDataManager::Instance;
  EquipmentDataManager& equipment = *EquipmentDataManager::Instance;
  const auto before = std::pair(castles.heists, equipment.equipment);
  const auto progress = [&] { return castles.GetProgress() + equipment.GetProgress(); };
  Career career;
  for (int wait = 0; const std::optional<int> castle = MostWantedCastle();) {
    const int owned = progress();
    for (const Drop& drop : LootController::GetLootForChest(*castle, rank())) {
      if (!drop.IsInsignia()) continue;
      equipment.AddInsignia(drop.insigniaType);
      castles.AddInsignia(drop.insigniaType);
    }
    for (EquipmentCard& card : equipment.equipment.equipmentCards) {
      // The equipment flags are worked out afresh after each win. A card without requirements
      // counts as unlocked.
      card.isUnlocked = std::ranges::all_of(card.unlockRequirements, &UnlockRequirement::IsMet);
    }
    ++career.wins;
    career.longestWait = std::max(career.longestWait, ++wait);
    // The win that unlocks something is part of the wait: unlocks at wins 2 and 5 give waits of 2
    // and 3.
    if (progress() > owned) wait = 0;
    if (!career.allCastlesAt && castles.GetProgress() == kCastleCount) career.allCastlesAt = career.wins;
  }
  // The loop also ends when the rest is out of reach, so this makes sure that everything was
  // unlocked.
  EXPECT_EQ(progress(), kCastleCount + Equipment::kCount);
  std::tie(castles.heists, equipment.equipment) = before;
  return career;
}

TEST_F(GuildTest, SomethingUnlocksEveryTwoOrThreeWinsAndTheLastCastleByAboutTheTwentieth) {
  constexpr int kCareers = 100;
  constexpr int kUnlocks = kCastleCount - 1 + Equipment::kCount - 1;
  Launch();
  double winsPerUnlock = 0;
  double allCastlesAt = 0;
  for (int i = 0; i < kCareers; ++i) {
    const Career career = PlayCareer(BotRank);
    winsPerUnlock += 1.0 * career.wins / kUnlocks / kCareers;
    allCastlesAt += 1.0 * career.allCastlesAt / kCareers;
    EXPECT_LE(career.longestWait, 4);
  }
  EXPECT_NEAR(winsPerUnlock, 2.5, 0.5);
  EXPECT_NEAR(allCastlesAt, 20, 2);
}

}  // namespace
}  // namespace bw
