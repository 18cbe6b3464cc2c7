/*
 * Checks the stores of castles, cards, thieves, chests, treasures, stolen goods and statistics:
 * what they write into Prefs, what they read back, and the rules by which they count and unlock.
 * Many tests change a store through its Instance, relaunch the game and look at the data again, so
 * that the stored text is what carries the change across. Damaged texts are put into a new profile
 * before the start, because that is when they are read and judged. The stores exist only once the
 * game has started, and a relaunch loads them afresh, so Instance is fetched again after it.
 */
#include <map>

#include "engine/platform/assets.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/equipment_upgrade_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/data/treasure_data_manager.h"
#include "game/shell/game_mode.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Stores = GameTest;
using Texts = std::map<std::string, std::string>;

// Reads the stored texts and not the managers' data, so a change that has not been saved does not
// show up here.
Texts StoredRecords() {
  Texts texts;
  for (const char* key : {"heistData", "thievesData", "equipmentData", "chestData", "treasureData", "treasureItems",
                          "stolenGoodsData", "stolenGoodCollectionData", "statisticsData"}) {
    texts[key] = Prefs().GetString(key);
  }
  return texts;
}

// Gives the records contents that differ from a new profile's. The thief and the chest are written
// straight into the data and need a Save; the methods called for the others store their change
// themselves, as the damage test reads the texts right afterwards.
void ChangeEveryRecord() {
  HeistDataManager::Instance->AddInsignia(0);
  EquipmentDataManager::Instance->AddInsignia(0);
  ThiefDataManager::Instance->thieves.thief[1].selectedEquipmentCards = "0,3";
  ThiefDataManager::Instance->Save();
  ChestDataManager::Instance->workSlot() = {.hasChest = true, .type = -1, .rank = 7};
  ChestDataManager::Instance->Save();
  TreasureDataManager::Instance->GetTreasureItem(4);
  StolenGoodsManager::Instance->Add(3, 1);
  StatisticsManager::Instance->UpdateHeistData(-1, false);
  StatisticsManager::Instance->UpdateHeistData(-1, true);
  StatisticsManager::Instance->UpdateTreasureStolen(12);
}

TEST_F(Stores, StartFromTheirTemplatesAndKeepTheirStoredForms) {
  game->Start();
  EXPECT_EQ(Prefs().GetString("heistData"), ReadAsset("data/heists.json"));
  EXPECT_THAT(Prefs().GetString("equipmentData"), AllOf(HasSubstr("\n"), Not(HasSubstr(" "))));
  // These three have no template, so their keys appear only with the first change.
  EXPECT_FALSE(Prefs().HasKey("statisticsData") || Prefs().HasKey("stolenGoodsData") ||
               Prefs().HasKey("treasureItems"));

  ChangeEveryRecord();
  // One frame must be enough for the changes to survive a kill.
  game->Step();
  game->Relaunch(Driver::Exit::Killed);
  Texts stored = StoredRecords();
  EXPECT_THAT(stored["heistData"],
              HasSubstr(R"({"ID":"1","highscore":"0","highscoreChest":"0","equipmentCardIDs":"","isUnlocked":"false",)"
                        R"("heistUnlockRequirements":[{"insigniaTypeNeeded":"0","insigniaAmountNeeded":"7",)"
                        R"("insigniaAmountCollected":"1"}]})"));
  EXPECT_THAT(stored["equipmentData"], StartsWith(R"({"equipmentCards":[{"ID":"0","name":"WaterArrow","level":"2",)"
                                                  R"("maxLevel":"5","isUnlocked":"true","unlockRequirements":[)"));
  EXPECT_THAT(stored["thievesData"], HasSubstr(R"({"ID":"1","name":"Ram","selectedEquipmentCards":"0,3"})"));
  EXPECT_THAT(stored["chestData"],
              StartsWith(R"({"chest":[{"currentUnlock":[{"hasChest":"true","type":"-1","rank":"7"}],)"
                         R"("inventory":[{"slot":"0","hasChest":"false",)"));
  // From here on numbers are stored bare, while the records above put them in quotes. The exact
  // texts hold each record to its own form.
  EXPECT_EQ(stored["treasureItems"], R"({"items":[{"itemQuality":4}]})");
  EXPECT_EQ(stored["stolenGoodsData"], R"({"stolenGoods":[{"value":3,"heistID":1}]})");
  EXPECT_EQ(stored["statisticsData"],
            R"({"heistData":[{"heistID":-1,"totalGames":2,"win":1,"loss":1}],"chestsOpened":0,"treasuresStolen":12})");
  EXPECT_EQ(ChestDataManager::Instance->workSlot().rank, 7);
}

TEST_F(Stores, AThiefWithADamagedNameKeepsHisLoadout) {
  game->Start();
  // Only the name is wrong. That is put right in place, whereas a list that lacks this thief
  // altogether is replaced as a whole in the next test.
  ThiefDataManager::Instance->thieves.thief.back() = {10, "T0ad", "0,4"};
  ThiefDataManager::Instance->Save();
  game->Relaunch();
  EXPECT_EQ(ThiefDataManager::Instance->thieves.thief.back().name, "Toad");
  EXPECT_EQ(ThiefDataManager::Instance->thieves.thief.back().selectedEquipmentCards, "0,4");
}

TEST_F(Stores, ADamagedRecordIsPutAsideAndStartsAfreshAlone) {
  game->Start();
  // The first snapshot is what a new profile holds, the second what a used one holds. Each case
  // damages one text of the second and expects that record alone to return to the first.
  const Texts fresh = StoredRecords();
  ChangeEveryRecord();
  const Texts sound = StoredRecords();

  // The first `from` in the key's text becomes `to`.
  const struct {
    // The cases go from broken syntax to values that parse but cannot be true, such as no games
    // beside one win and one loss. Of the two large levels, 99999999999 does not fit a 32-bit int
    // and 2147483647 just does, yet both must be refused.
    std::string key, from, to;
  } cases[] = {
      {"heistData", "]}]}", ""},
      {"heistData", R"("highscore":"0")", R"("highscore":"lots")"},
      {"heistData", R"("ID":"2")", R"("ID":"7")"},
      {"heistData", R"("insigniaTypeNeeded":"0")", R"("insigniaTypeNeeded":"4")"},
      {"thievesData", R"(,{"ID":"10","name":"Toad","selectedEquipmentCards":""})", ""},
      {"equipmentData", R"("isUnlocked":"true")", R"("isUnlocked":"yes")"},
      {"equipmentData", "Cloak", "Guard"},
      {"equipmentData", R"("level":"2")", R"("level":"99999999999")"},
      {"equipmentData", R"("level":"2")", R"("level":"2147483647")"},
      {"chestData", "currentUnlock", "unlock"},
      {"treasureData", "[", R"([null,)"},
      {"treasureItems", "4", std::string(100'000, '[') + std::string(100'000, ']') + R"(,"more":1)"},
      {"stolenGoodsData", "3", "3.5"},
      {"stolenGoodCollectionData", "[", "7,\"x\":["},
      {"statisticsData", R"("totalGames":2)", R"("totalGames":0)"},
  };
  for (const auto& [key, from, to] : cases) {
    SCOPED_TRACE(testing::Message() << key << ": " << from);
    NewProfile();
    Texts texts = sound;
    // The replacement happens inside `texts` and `damaged` is a copy of the result, so the loop
    // below stores the damaged text. If `from` did not occur in the record, replace would throw,
    // so a change to the stored forms may need new cases here.
    const std::string damaged = texts[key].replace(texts[key].find(from), from.size(), to);
    for (const auto& [each, text] : texts) Prefs().SetString(each, text);

    // Capturing has to begin before the start, which is when the complaint that names the key is
    // written.
    testing::internal::CaptureStderr();
    game->Start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(key));
    EXPECT_EQ(Prefs().GetString(key + ".damaged"), damaged);
    // From here `texts` is the expected outcome: the damaged record as new, the others exactly as
    // they were stored.
    texts[key] = fresh.at(key);
    EXPECT_EQ(StoredRecords(), texts);
  }
}

TEST_F(Stores, AChestOfNoHeistEmptiesOnlyItsSlotAndItsTextIsKept) {
  game->Start();
  // No heist has type 9. Unlike the damage above, this costs only the one slot: the chest in
  // inventory slot 2 must still be there after two relaunches.
  ChestDataManager::Instance->workSlot() = {true, 9, 7};
  ChestDataManager::Instance->inventory()[2].hasChest = true;
  ChestDataManager::Instance->Save();
  const std::string damaged = Prefs().GetString("chestData");
  game->Relaunch();
  EXPECT_EQ(Prefs().GetString("chestData.damaged"), damaged);
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_FALSE(ChestDataManager::Instance->workSlot().hasChest);
  EXPECT_TRUE(ChestDataManager::Instance->inventory()[2].hasChest);
}

TEST_F(Stores, ACastleOpensWhenAnyOneRequirementIsReachedExactly) {
  game->Start();
  HeistDataManager& store = *HeistDataManager::Instance;
  // Each entry is type, amount needed, amount collected. Castle 1 opens with 50 of type 3 or 2 of
  // type 0; castle 2 starts at 4 of 3, already past its mark, and so does not open.
  store.heists.heist[1].heistUnlockRequirements = {{3, 50, 0}, {0, 2, 0}};
  store.heists.heist[2].heistUnlockRequirements = {{0, 3, 4}};
  store.AddInsignia(0);
  EXPECT_EQ(store.GetProgress(), 1);
  EXPECT_TRUE(store.CheckIfCanDropInsigniaOfType(0));

  store.AddInsignia(0);
  // The second insignia opened castle 1, so this third one is no longer counted there and its
  // amount stays at 2. Type 3 cannot drop any more either, although none of its 50 were found.
  store.AddInsignia(0);
  EXPECT_EQ(store.GetProgress(), 2);
  EXPECT_EQ(store.heists.heist[1].heistUnlockRequirements[1].insigniaAmountCollected, 2);
  EXPECT_FALSE(store.CheckIfCanDropInsigniaOfType(0));
  EXPECT_FALSE(store.CheckIfCanDropInsigniaOfType(3));
}

TEST_F(Stores, CollectingWhatCanDropUnlocksEverything) {
  game->Start();
  HeistDataManager& castles = *HeistDataManager::Instance;
  EquipmentDataManager& equipment = *EquipmentDataManager::Instance;
  for (int type = 0; type < kCastleCount; ++type) {
    // Castles have to open in order: the insignias of the types before this one must already have
    // unlocked it, or its own could not be earned.
    ASSERT_TRUE(castles.GetCurrentHeist(type).isUnlocked);
    while (castles.CheckIfCanDropInsigniaOfType(type) || equipment.CheckIfCanDropInsigniaOfType(type)) {
      // Both stores get every insignia, even when only one of them still has use for it, so the
      // loop ends when neither does.
      castles.AddInsignia(type);
      equipment.AddInsignia(type);
    }
  }
  EXPECT_EQ(equipment.GetProgress(), 1) << "only the guild master unlocks cards";
  for (const EquipmentCard& card : equipment.equipment.equipmentCards) {
    EXPECT_TRUE(std::ranges::all_of(card.unlockRequirements, &UnlockRequirement::IsMet)) << card.name;
    // Each upgrade is worth one level: the water arrow starts at level 2 of 5 and so has three.
    EXPECT_EQ(card.maxLevel - card.level, std::ssize(card.upgrade)) << card.name;
    EXPECT_EQ(card.upgrade.size(), card.name == "FocusPotion" ? 1u : 3u);
  }
}

TEST_F(Stores, StolenGoodsAreTotalledByHeistAndCollectedByValue) {
  game->Start();
  StolenGoodsManager& goods = *StolenGoodsManager::Instance;
  for (const auto& [value, heist] : {std::pair{3, 1}, {3, 2}, {5, 1}, {9, kDailyHeistID}}) goods.Add(value, heist);
  EXPECT_EQ(goods.stolenGoodCollection.stolenGoods.size(), 3u);
  // 3 + 3 + 5 = 11: the 9 from the daily heist is left out, though its value does count as the
  // third kind collected.
  EXPECT_EQ(goods.GetTotalAmountOfStolenGoods(), 11);
  // Heist 1 is worth 3 + 5 = 8, and naming it twice counts it twice.
  EXPECT_EQ(goods.GetTotalAmountOfStolenGoodsFromHeist({1, 1}), 16);
  // Of the three heists only heist 1 comes to 8; heist 0 has nothing and heist 2 has 3.
  EXPECT_EQ(goods.GetAmountOfStolenGoodsFromHeistsWithValue({0, 1, 2}, 8), 1);
  goods.RemoveAmountOfStolenGoodsFromHeist(10, 1);
  // The total is not held at zero: 8 - 10 = -2.
  EXPECT_EQ(goods.GetTotalAmountOfStolenGoodsFromHeist({1}), -2);
}

TEST_F(Stores, OnlyTheNextOpenTaskOfAnUnlockedCardCompletes) {
  game->GoToScene("GameScene");
  EquipmentDataManager& store = *EquipmentDataManager::Instance;
  // Progress starts at 1 for the one unlocked card, so an unchanged number means that the report
  // was ignored.
  const auto progressAfter = [&](CardType type, int task) {
    EquipmentUpgradeManager::Instance->ReportUpgradeComplete(type, task);
    return store.GetProgress();
  };
  SetGameMode(GameMode::Tutorial);
  EXPECT_EQ(progressAfter(CardType::WaterArrow, 0), 1);
  SetGameMode(GameMode::Normal);
  // Task 1 is refused while task 0 is open, and the cloak's below because that card is still
  // locked.
  EXPECT_EQ(progressAfter(CardType::WaterArrow, 1), 1);
  EXPECT_EQ(progressAfter(CardType::Cloak, 0), 1);
  EXPECT_FALSE(store.equipment.equipmentCards[3].upgrade[0].isCompleted);
  EXPECT_EQ(progressAfter(CardType::WaterArrow, 0), 2);
  EXPECT_EQ(progressAfter(CardType::WaterArrow, 1), 2) << "the first is not claimed yet";
  store.equipment.equipmentCards[0].upgrade[0].isUpgraded = true;
  // The step is from 2 to 4 because the claimed upgrade counts for one and the second task for
  // another.
  EXPECT_EQ(progressAfter(CardType::WaterArrow, 1), 4);

  game->Wait(2);
  // Tasks are counted from 0 in the code and from 1 on screen, so task 1 is announced as the
  // second.
  EXPECT_THAT(Driver::Texts(), Contains("Water Arrow\nTask 2 complete"));
  game->Wait(2.7);
  EXPECT_EQ(FindObject("UpgradeCompleteMenu"), nullptr);
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_EQ(EquipmentDataManager::Instance->GetProgress(), 4);
}

TEST(Loadout, KeepsTheFirstThreeRealCards) {
  // "x", the empty entry, 12 and -1 are passed over without using up a place. 11 is still a card
  // and 12 is not, and the final 2 would be a fourth.
  EXPECT_THAT(ParseLoadout("4,x,,12,-1,0,11,2"), ElementsAre(4, 0, 11));
  EXPECT_THAT(ParseLoadout(""), ElementsAre());
}

}  // namespace
}  // namespace bw
