/*
 * Follows chests from the shelf to their loot: how a chest is opened, what an interruption leaves
 * behind, how the stored slots are read and how the rolls are spread. Most tests put chests
 * straight into the store, visit the workshop and let the guild player drag and tap; the rolls are
 * drawn from the loot controller without any menu. Store and Record are reached through manager
 * instances, so a test launches the game before it touches them. Relaunching then shows what was
 * really saved.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "game/guildmaster/drop_item_controller.h"
#include "game/guildmaster/loot_controller.h"
#include "game/heist/game_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "guild_test.h"
#include "support/bot.h"

namespace bw {
namespace {

class ChestTest : public GuildTest {
 protected:
  static ChestDataManager& Store() { return *ChestDataManager::Instance; }

  static void Shelve(int slot, int type, int rank) {
    // Assigns only the CurrentUnlock part, so anything else the slot holds stays as it was.
    static_cast<CurrentUnlock&>(Store().inventory()[slot]) = {true, type, rank};
    Store().Save();
  }
};

TEST_F(ChestTest, AWonChestUnlocksACardThatTheNextHeistDeals) {
  Bot(*game).Win({.loadout = "0"});
  game->Wait(10);
  Visit(Menu::chests);
  ASSERT_TRUE(Workshop().inventoryCards[0]);
  Player().OpenFromShelf(0);

  game->Press("OpenEquipment");
  Player().Settle();
  Player().UnlockCard(1);
  // Dropped on the third slot, yet the loadout reads "0,1" and the heist deals the card second:
  // gaps between slots are not kept.
  Player().Drag(Carousel().selectionSlot, Carousel().inventorySlots[2]);

  game->Relaunch(Driver::Exit::Killed);
  EXPECT_EQ(Loadout(), "0,1");
  game->GoToScene(scene::kGame);
  HeistPlayer(*game).AwaitTurn();
  ASSERT_TRUE(Table().inventoryCards[1]);
  EXPECT_EQ(Table().inventoryCards[1]->cardType, CardType::RopeArrow);
}

TEST_F(ChestTest, AnInterruptedOpeningLeavesTheChestOrItsLootExactlyOnce) {
  for (const bool isKilled : {true, false}) {
    for (int taps = 0; taps <= 4; ++taps) {
      SCOPED_TRACE(testing::Message() << taps << " taps, killed: " << isKilled);
      // Chests, goods and insignia add up over a profile, so each combination needs a new one.
      NewProfile();
      Launch();
      // Rank 0 always holds one insignia and two goods worth 1.
      Store().workSlot() = {true, 0, 0};
      Store().Save();
      Visit(Menu::chests);
      game->Press("Open");
      Player().TapOn(taps);
      if (!isKilled) {
        game->Back();
        game->WaitForScene(scene::kMain);
        EXPECT_FALSE(Audio().IsPlaying("guildMasterLockpick"));
      }
      game->Relaunch(isKilled ? Driver::Exit::Killed : Driver::Exit::Quit);
      Visit(Menu::chests);

      // The third tap is the turning point. After 2 taps the chest is still there with nothing
      // gained; after 3 or 4 it is gone and its insignia and two goods are booked, whether the
      // game was killed or left by the menu.
      const int opened = taps >= 3 ? 1 : 0;
      EXPECT_EQ(Driver::FindButton("Open").has_value(), !opened);
      EXPECT_EQ(StatisticsManager::Instance->statistics.chestsOpened, opened);
      EXPECT_EQ(Record(1).unlockRequirements[0].insigniaAmountCollected, opened);
      EXPECT_EQ(StolenGoodsManager::Instance->GetTotalAmountOfStolenGoods(), 2 * opened);
    }
  }
}

TEST_F(ChestTest, OnlyTheFirstChestIsHelpedToAnInsignia) {
  Launch();
  Shelve(0, kDailyHeistID, 0);
  Shelve(3, kContractHeistID, 0);
  Visit(Menu::chests);
  Player().OpenFromShelf(0);
  Player().OpenFromShelf(3);

  // Each chest drops three things. The first gives one insignia and two goods; the second, a
  // contract chest, gives three goods, so the insignia count stays at 1.
  EXPECT_EQ(Record(1).unlockRequirements[0].insigniaAmountCollected, 1);
  EXPECT_EQ(StolenGoodsManager::Instance->GetTotalAmountOfStolenGoodsFromHeist({kDailyHeistID}), 2);
  EXPECT_EQ(StolenGoodsManager::Instance->GetTotalAmountOfStolenGoodsFromHeist({kContractHeistID}), 3);
}

TEST_F(ChestTest, StrayDragsAndPressesChangeNothing) {
  Launch();
  Shelve(0, 1, 4);
  Shelve(1, 2, 9);
  Visit(Menu::chests);
  Player().Drag(Workshop().inventoryCards[0], Workshop().inventorySlots[3]);
  EXPECT_FALSE(Store().workSlot().hasChest);

  Player().Drag(Workshop().inventoryCards[0], Workshop().chestSlot);
  // Taken once the first chest lies in the work slot. Neither pulling it out again nor dropping a
  // second one on it may change the store, and both chests must return to their places.
  const std::string stored = Prefs().GetString(pref::kChestData);
  Player().Drag(Workshop().chestSlot, Workshop().inventorySlots[0]);
  Player().Drag(Workshop().inventoryCards[1], Workshop().chestSlot);
  EXPECT_EQ(Prefs().GetString(pref::kChestData), stored);
  EXPECT_EQ(At(Workshop().currentUnlockChest), At(Workshop().chestSlot));
  EXPECT_EQ(At(Workshop().inventoryCards[1]), At(Workshop().inventorySlots[1]));

  game->Press("OpenEquipment");
  // The menus are still changing places, so this press has to be ignored.
  game->Press("Open");
  Player().Settle();
  EXPECT_FALSE(FindObject("UnlockOverlay"));
}

TEST_F(ChestTest, AnUnreadableSlotIsEmptyAndSparesTheOthers) {
  // Slot 1 is the one good entry, and its "TRUE" shows that case does not matter. Slot 0 lacks a
  // rank, slot 2 names an unknown castle, slot 3 has no readable flag, and the work slot has a
  // type that is no number.
  Prefs().SetString(pref::kChestData, R"({"chest":[{"currentUnlock":[{"hasChest":"true","type":"x","rank":"3"}],
    "inventory":[{"slot":"0","hasChest":"true","type":"0","rank":""},{"slot":"1","hasChest":"TRUE","type":"2","rank":"5"},
    {"slot":"2","hasChest":"true","type":"9","rank":"1"},{"slot":"3","hasChest":"perhaps","type":"0","rank":"1"}]}]})");
  Launch();
  Visit(Menu::chests);
  for (const int slot : {0, 2, 3}) EXPECT_FALSE(Workshop().inventoryCards[slot]) << slot;
  Player().OpenFromShelf(1);
  EXPECT_EQ(StatisticsManager::Instance->statistics.chestsOpened, 1);
}

TEST_F(ChestTest, TheRollFollowsItsTable) {
  constexpr int kRolls = 40000;
  const struct {
    // The chances in percent of a second and a third insignia; one is certain. Ranks 12 and -1
    // share the top chances.
    int rank, second, third;
  } kChances[] = {{0, 0, 0},   {1, 5, 1},   {2, 20, 3},  {3, 30, 5},   {4, 45, 10},   {5, 65, 15},  {6, 70, 25},
                  {7, 80, 35}, {8, 85, 40}, {9, 90, 45}, {10, 95, 65}, {12, 100, 75}, {-1, 100, 75}};
  // Rounding the roll costs every chance half a point.
  const auto share = [](int percent) { return std::max(percent - 0.5, 0.0) / 100; };
  Launch();
  for (const auto [rank, second, third] : kChances) {
    SCOPED_TRACE(rank);
    std::array<double, 4> byInsignia{};
    std::set<int> values;
    for (int i = 0; i < kRolls; ++i) {
      const std::vector<Drop> drops = LootController::GetLootForChest(2, rank);
      // The bounds check of at() throws if a chest ever holds more than three insignia.
      byInsignia.at(std::ranges::count_if(drops, &Drop::IsInsignia)) += 1.0 / kRolls;
      values.insert(LootController::GetLootForChest(kDailyHeistID, rank).front().value);
    }
    EXPECT_EQ(byInsignia[0], 0);
    // A failed second drop leaves the third to roll at the second's chance, hence the square. For
    // rank 5 the shares are 0.645 and 0.145: one insignia has 0.355² = 0.126, three have 0.645 ×
    // 0.145 = 0.094. With 40000 rolls the spread is at most 0.0025, well inside the tolerance.
    EXPECT_NEAR(byInsignia[1], std::pow(1 - share(second), 2), 0.008);
    EXPECT_NEAR(byInsignia[3], share(second) * share(third), 0.008);
    // A good is worth between rank - 3 and rank, but at least 1: rank 9 gives 6 to 9, rank 2 gives
    // 1 to 2. There are enough rolls for both ends to turn up.
    EXPECT_EQ(*values.begin(), std::max(rank - 3, 1));
    EXPECT_EQ(*values.rbegin(), std::max(rank, 1));
  }
}

TEST_F(ChestTest, ChestsFromOpenCastlesUnlockEveryCastleAndCard) {
  Launch();
  HeistDataManager& castles = *HeistDataManager::Instance;
  for (int chest = 0; chest < 400; ++chest) {
    const int castle = chest % kCastleCount;
    if (!castles.GetCurrentHeist(castle).isUnlocked) continue;
    for (const Drop& drop : LootController::GetLootForChest(castle, 0)) {
      if (!drop.IsInsignia()) continue;
      // Cards and castles count insignia separately, so each one is handed to both. A castle
      // opened this way joins in on a later round of the loop.
      EquipmentDataManager::Instance->AddInsignia(drop.insigniaType);
      castles.AddInsignia(drop.insigniaType);
    }
  }
  EXPECT_EQ(castles.GetProgress(), kCastleCount);

  Visit(Menu::equipment);
  for (int id = 1; id < Equipment::kCount; ++id) {
    Player().UnlockCard(id);
    EXPECT_TRUE(Record(id).isUnlocked) << id;
  }
  // With nothing left to unlock, even a chest of a rank with the best chances holds goods alone.
  EXPECT_TRUE(std::ranges::none_of(LootController::GetLootForChest(0, 12), &Drop::IsInsignia));
}

TEST_F(ChestTest, AStolenGoodLooksAsRichAsItIs) {
  Launch();
  auto& view = Instantiate<DropItemController>(BuildDropItem);
  // The values sit on both sides of each border: 3 and 4, 6 and 7, 10 and 11, 13 and 14. Above
  // that the top tier has no end, and it alone shows the sparks.
  for (const auto [value, tier] :
       {std::pair{3, 0}, {4, 1}, {6, 1}, {7, 2}, {10, 2}, {11, 3}, {13, 3}, {14, 4}, {40, 4}}) {
    view.ShowStolenGood(value);
    EXPECT_EQ(view.card->spriteName(), "stolenGoodsBg" + std::to_string(tier)) << value;
    EXPECT_EQ(view.sparkPart->gameObject().activeSelf(), tier == 4) << value;
  }
  // Looks at the last value shown, 40, whose picture may be one of three.
  EXPECT_THAT(view.itemSprite->spriteName(), testing::MatchesRegex("stolenGoods1[456]"));
}

}  // namespace
}  // namespace bw
