/*
 * Plays the two edges of a heist. The start tests enter with chosen loadouts, contract thieves or
 * damaged preferences, then look at what was dealt or which scene came up. The end tests stage a
 * small board and check what the preferences and data managers recorded after an exit or a
 * capture. Both fixture names are aliases of one class and only group the tests.
 */
#include "game/heist/inventory_controller.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "heist_test.h"

namespace bw {
namespace {

using HeistStart = HeistTest;
using HeistEnd = HeistTest;

TEST_F(HeistStart, DealsTheLoadoutAndSkipsBadEntries) {
  // "x" and "99" are dropped and the 0 moves up behind the 3, which leaves the third slot empty
  // and without a card.
  player().Enter({.loadout = "3,x,99,0"});
  EXPECT_EQ(Table().inventoryController->equipmentCardsUsedString, "3,0,empty");
  EXPECT_EQ(Table().inventoryCards[0]->cardType, CardType::Cloak);
  EXPECT_FALSE(Table().inventoryCards[2]);
}

TEST_F(HeistStart, GivesContractThievesTheirOwnBeginning) {
  EnterAs(ContractThief::TripleEquipment, "3,0,7");
  EXPECT_THAT(Table().inventoryController->equipmentCardsUsedString, testing::AnyOf("3,3,3", "0,0,0", "7,7,7"));
  EnterAs(ContractThief::FixedStealth);
  EXPECT_EQ(Table().stealth, 100);
  EnterAs(ContractThief::GoldIsStealth);
  EXPECT_EQ(Table().gold, 10);
}

TEST_F(HeistStart, LeavesForTheMainMenuWithoutAUsableDeck) {
  const std::tuple<GameMode, const char*, PreferenceStore::Value> cases[] = {
      {GameMode::Daily, pref::kFixedDailyTime, "yesterday"},
      {GameMode::Daily, pref::kDailyDeck, R"({"seededDeck":7})"},
      {GameMode::Contract, pref::kContractDeck, ""},
      {GameMode::Contract, pref::kCurrentContractID, 3},
  };
  player().Enter();
  for (const auto& [mode, key, damaged] : cases) {
    ChooseHeist({.mode = mode, .thief = ContractThief::DoubleGold});
    // The damage follows ChooseHeist, so nothing that call stores can replace it, and comes before
    // the scene change that has to cope with it.
    Prefs().Set(key, damaged);
    LoadManager::Instance->ChangeScene(scene::kGame);
    EXPECT_NO_THROW(game->WaitForScene(scene::kMain)) << key;
  }
}

TEST_F(HeistEnd, AWinIsWhollyBookedInTheFrameThatDropsTheSave) {
  player().Enter({.castle = 1});
  player().Stage({"@ Chest4 Exit / . . . / . . .", 10, 30});
  player().Tap("23");
  game->Hold(ScreenAt(1));
  // Stops at the first frame in which the save is gone. The kill comes straight after, so anything
  // booked a frame later would be lost and fail below.
  ASSERT_TRUE(game->WaitUntil([] { return !Prefs().GetBool(pref::kGameActive); }));

  game->Relaunch(Driver::Exit::Killed);
  EXPECT_FALSE(Prefs().GetBool(pref::HasGameState(GameMode::Normal, 1)));
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 1);
  const Inventory& chest = ChestDataManager::Instance->inventory()[0];
  EXPECT_TRUE(chest.hasChest && chest.type == 1 && chest.rank == 4);
  const Heist& castle = HeistDataManager::Instance->GetCurrentHeist(1);
  // The score is the staged 30 gold plus the chest's 4.
  EXPECT_EQ(std::pair(castle.highscore, castle.highscoreChest), std::pair(34, 4));
}

TEST_F(HeistEnd, TheDailyStreakCountsExitsAndEndsWithACapture) {
  for (const int streak : {1, 2}) {
    player().Enter({.mode = GameMode::Daily});
    player().Stage({"@ . Exit / . . . / . . ."});
    player().Tap("23");
    player().Move();
    // Leaving without a chest is no win, yet it lengthens the streak.
    EXPECT_FALSE(Table().hasWon);
    EXPECT_EQ(Prefs().GetInt(pref::kDailysWonInARow), streak);
  }
  player().Enter({.mode = GameMode::Daily});
  // No move is played: an owl that faces a thief with 0 stealth is enough for the capture.
  player().Stage({"@ Owl< . / . . . / . . .", 0});
  EXPECT_EQ(Prefs().GetInt(pref::kDailysWonInARow), 0);
}

}  // namespace
}  // namespace bw
