/*
 * Plays heists to a win or a loss and follows the outcome through the result screen, the stored
 * profile and the online lists. Win and GetCaught stage a board that ends in one move, and
 * AwaitExits holds on until the screen accepts a choice. For online modes, JoinServer starts a new
 * profile pointed at a scripted server, which a test can then make answer or fail as it likes.
 * Several tests kill and relaunch the game before reading the profile, so only what was really
 * stored counts.
 */
#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/terms.h"
#include "engine/platform/web_client.h"
#include "engine/ui/scroll_area.h"
#include "fixtures/scripted_server.h"
#include "game/online/cloud_save_manager.h"
#include "game/online/score_records.h"
#include "game/online/user.h"
#include "game/presentation/results/highscore_table.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/presentation/results/result_score_list.h"
#include "game/shell/data/record.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/bot.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;

int StoredChests() { return std::ranges::count(ChestDataManager::Instance->inventory(), true, &Inventory::hasChest); }

class ResultScreen : public GameTest {
 protected:
  // Leaves with that much gold, the chest's 4 included; returns in the frame after the heist's end.
  void Win(int gold = 12) {
    // The chest adds its 4 to the staged gold, so Win(37) starts with 33 and leaves with 37. The
    // amount must be at least 4 to keep the staged gold from going negative.
    HeistPlayer player(*game);
    player.Stage({.board = "@ Chest4 Exit / . . . / . . .", .gold = gold - 4});
    player.Tap("23");
    player.Move();
  }
  void GetCaught() {
    HeistPlayer player(*game);
    player.Stage({.board = "@ Guard9< . / . Torch . / . . .", .stealth = 1});
    player.Tap("23");
    player.Move();
  }
  void AwaitExits() {
    // The controller is missing until the screen is shown, so it is tested before its flag is
    // read.
    ASSERT_TRUE(
        game->WaitUntil([] { return Table().resultMenuController && Table().resultMenuController->canAdvanced; }));
    game->Wait(0.7);
  }
  void FromLaunchToFirstCastle() {
    game->Start();
    // Has to be stored before the title is tapped, since the tap is expected to lead to the main
    // scene.
    Prefs().SetBool(pref::kTutorialDone, true);
    game->WaitForScene(scene::kIntro);
    game->Tap({360, 640});
    game->WaitForScene(scene::kMain);
    // The map button may lie further down the menu, so this swipes until it turns up, four times
    // at most.
    for (int swipes = 0; swipes < 4 && !Driver::FindButton("Map"); ++swipes) {
      game->Drag({360, 1100}, {360, 300}, 0.8);
      game->Wait(2.5);
    }
    game->PressWhenReady("Map");
    game->WaitForScene(scene::kMap);
    game->PressWhenReady("Play");
    game->WaitForScene(scene::kGame);
    HeistPlayer(*game).AwaitTurn();
  }
  void JoinServer(ScriptedServer& server, const HeistChoice& choice) {
    // Comes first, because the preferences set below belong to the new profile.
    NewProfile({.game = {.addresses = {.server = server.address()}}});
    // Keeps a server that stalls from holding up the test for longer than 1.5 seconds.
    Web().longestTimeout = std::chrono::milliseconds(1500);
    Prefs().SetString(pref::kUserID, server.IssueID());
    Prefs().SetString(pref::kUsername, "Wren");
    HeistPlayer(*game).Enter(choice);
  }
};

// A server whose day is the game's, which it takes runs for.
ScoreServerOptions OnTheGamesDay() {
  return {.clock = [] { return DriverOptions().now; }};
}

const HeistChoice kDaily{.mode = GameMode::Daily};
const HeistChoice kContract{.mode = GameMode::Contract, .thief = ContractThief{9}};

TEST_F(ResultScreen, TheRoadFromLaunchThroughAWinBackToTheMap) {
  FromLaunchToFirstCastle();
  int losses = 0;
  // The loss count is also the bot's seed, so a new attempt does not simply repeat the lost one.
  for (; Bot(*game, Bot::Style::Careful, losses).PlayHeist() != Bot::Ending::Won; ++losses) {
    ASSERT_LT(losses, 20);
    // The bot can also stop in a heist that is not over. Then the back key opens the pause menu
    // for its Restart, while a finished heist offers Retry.
    if (!Table().gameEnd) game->Back();
    game->PressWhenReady(Table().gameEnd ? "Retry" : "Restart");
    ASSERT_TRUE(game->WaitUntil([] { return Table().TakesInput(); }));
  }
  // Read now, because the table goes away with its scene.
  const int gold = Table().gold;
  game->PressWhenReady("Quit");
  game->WaitForScene(scene::kMap);

  game->Relaunch(Driver::Exit::Killed);
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 1);
  EXPECT_EQ(Prefs().GetString(pref::kHeistsComplete), "1,0,0,0,0");
  EXPECT_FALSE(Prefs().GetBool(pref::kGameActive));
  EXPECT_EQ(StoredChests(), 1);
  EXPECT_THAT(Prefs().GetString("highscoreTablenormal0"),
              testing::StartsWith(R"({"highscores":{"scores":[{"score":)" + std::to_string(gold) + R"(,"chest":)"));
}

TEST_F(ResultScreen, TheRoadThroughALossBooksOnlyTheLoss) {
  FromLaunchToFirstCastle();
  GetCaught();
  AwaitExits();
  EXPECT_THAT(Driver::Texts(), Contains(Translate("result.caught")));
  game->Back();
  game->WaitForScene(scene::kMap);
  EXPECT_EQ(StatisticsManager::Instance->statistics.heistData.at(0).loss, 1);
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 0);
  EXPECT_EQ(StoredChests(), 0);
  // A loss must not even create the list, so the key is checked and not just its content.
  EXPECT_FALSE(Prefs().HasKey("highscoreTablenormal0"));
}

TEST_F(ResultScreen, AWinSurvivesAKillBeforeTheScreenShows) {
  Win();
  // Win returns before the screen exists, so what is found after the kill was booked at the
  // heist's end and not by the screen.
  ASSERT_FALSE(Table().resultMenuController);
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_FALSE(Prefs().GetBool(pref::kGameActive));
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 1);
  EXPECT_EQ(StoredChests(), 1);
  EXPECT_EQ(HighscoreTable::Load(0).highscores.scores.size(), 1u);
}

TEST_F(ResultScreen, RetryingFillsTheSlotsAndTheTopTenAndThenDiscards) {
  Prefs().SetInt(pref::kRateCounter, 10);
  for (const int gold : {5, 9, 1200, 7, 7, 7, 7, 7, 7, 8, 5}) {
    Win(gold);
    AwaitExits();
    game->Press("Retry");
    ASSERT_TRUE(game->WaitUntil([] { return Table().TakesInput(); }));
  }
  // Eleven wins bring eleven chests, but there is room for four; the others are dropped without
  // disturbing the wins or the scores.
  EXPECT_EQ(StoredChests(), 4);
  EXPECT_EQ(Prefs().GetInt(pref::kTotalWins), 11);
  std::vector<int> scores;
  for (const Score& run : HighscoreTable::Load(0).highscores.scores) scores.push_back(run.score);
  // The list is sorted and holds ten, so of the eleven runs one of the two with 5 gold falls out.
  EXPECT_THAT(scores, ElementsAre(1200, 9, 8, 7, 7, 7, 7, 7, 7, 5));
  EXPECT_EQ(Device::Current().reviewRequests, 1);
}

TEST_F(ResultScreen, TheExitsOpenLateAndTheFirstWins) {
  Win();
  ASSERT_TRUE(game->WaitUntil([] { return Table().resultMenuController; }));
  // The screen has just appeared and its exits are still closed, so this press must not leave.
  game->Back();
  AwaitExits();
  game->Press("Retry");
  // Retry was chosen first, so neither the back key nor a second call may override or repeat it.
  game->Back();
  Table().resultMenuController->Retry();
  ASSERT_TRUE(game->WaitUntil([] { return Table().TakesInput(); }));
  // Leaves time for a late scene change or a second deal to show itself.
  game->Wait(5);
  EXPECT_EQ(scenes::ActiveName(), scene::kGame);
  EXPECT_EQ(Table().cards.ByColumn().size(), 9u);
}

TEST_F(ResultScreen, DamagedListsAreMadeWhole) {
  game->Start();
  Prefs().SetString(pref::kHeistsComplete, "");
  Prefs().SetString("highscoreTablenormal0",
                    R"({"highscores":{"scores":[{"score":50,"chest":1,"equipmentCardsUsed":"99"}]}})");
  Win();
  AwaitExits();
  // The empty list is treated as five castles without a win, and the new win then marks the first.
  EXPECT_EQ(Prefs().GetString(pref::kHeistsComplete), "1,0,0,0,0");
  // The older entry must survive next to the new run.
  EXPECT_THAT(Driver::Texts(), Contains("50"));
}

TEST_F(ResultScreen, AWinWhileSignedOutReachesTheLeaderboardAfterTheNextSignIn) {
  Prefs().SetBool(pref::kAutoLoginIsDisabled, true);
  HeistPlayer(*game).Enter({.loadout = "0"});
  Win(37);
  game->Relaunch(Driver::Exit::Killed);
  // The run has to wait in the stored queue across the kill, as nobody was signed in to send it.
  EXPECT_THAT(Prefs().GetString(pref::kHighscoreSyncDatabase), testing::HasSubstr(R"("blackmanor","score":"1037004)"));

  game->GoToScene(scene::kMap);
  game->PressWhenReady("Highscores");
  game->Wait(1.5);
  EXPECT_THAT(Driver::Texts(), testing::IsSupersetOf({"1.", "37", "4"}));
}

TEST_F(ResultScreen, CountsThatAreStoredAtTheirLimitStayThere) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One more win would overflow these counts. The stored text is compared as a whole, so a change
  // to any other field would show as well.
  const std::string statistics = ToJson(Statistics{{{0, kMost, kMost, 0}}, kMost, kMost});
  Prefs().SetString(pref::kStatisticsData, statistics);
  Prefs().SetInt(pref::kTotalWins, kMost);
  Win();
  EXPECT_EQ(Prefs().GetString(pref::kStatisticsData), statistics);
  EXPECT_EQ(CloudSaveManager::Instance->GetCurrentStateProgress(), kMost);
}

TEST_F(ResultScreen, AWonOnlineRunIsUploadedAndRanked) {
  for (const HeistChoice& choice : {kDaily, kContract}) {
    ScriptedServer server(OnTheGamesDay());
    JoinServer(server, choice);
    Win();
    AwaitExits();
    EXPECT_THAT(Driver::Texts(), Contains("Wren").Times(2));
    EXPECT_THAT(Driver::Texts(), Contains("1.").Times(2));
    EXPECT_EQ(ChestDataManager::Instance->inventory()[0].type, choice.mode == GameMode::Daily ? -1 : -2);
    // A daily run cannot be repeated from this screen, while a contract can.
    EXPECT_EQ(Driver::FindButton("Retry").has_value(), choice.mode == GameMode::Contract);
  }
}

TEST_F(ResultScreen, ALongContractListShowsItsTopAndThePlayersRank) {
  ScriptedServer server(OnTheGamesDay());
  JoinServer(server, kContract);
  ContractDataObject list;
  std::vector<ContractHighscore>& rows = list.contractData.contractHighscores;
  // Negative IDs keep the invented rows apart from the player, who then takes over the last one,
  // rank 140.
  for (int rank = 1; rank <= 140; ++rank) rows.push_back({.userid = -rank, .score = 500 - rank, .rank = rank});
  rows.back().userid = user::ID().value();
  server.Answer("getHighscores", {ToJson(list)});
  Win();
  AwaitExits();
  // The list is cut at its limit, yet the player's rank from beyond it must still be on the
  // screen.
  EXPECT_EQ(Table().resultMenuController->scoreList->scrollUI->content->children().size(), kMostShownRows);
  EXPECT_THAT(Driver::Texts(), Contains("140."));
}

TEST_F(ResultScreen, ShowsNoNameOfAListWithTheCharactersThatWouldTurnOrHideIt) {
  // A right-to-left override, a zero-width space, a next-line control and a bell.
  const std::vector<std::string> names{"Evil\u202Eturn", "Zero\u200Bwidth", "Next\u0085Line", "Bell\u0007"};
  for (const HeistChoice& choice : {kDaily, kContract}) {
    ScriptedServer server(OnTheGamesDay());
    JoinServer(server, choice);
    DailyHighscoreTable daily;
    ContractDataObject contract;
    for (int rank = 1; rank <= std::ssize(names); ++rank) {
      const std::string& name = names[rank - 1];
      daily.dailyHighscores.push_back({.userID = -rank, .username = name, .rank = rank});
      contract.contractData.contractHighscores.push_back({.userid = -rank, .username = name, .rank = rank});
    }
    server.Answer(choice.mode == GameMode::Daily ? "getDailyScores" : "getHighscores",
                  {choice.mode == GameMode::Daily ? ToJson(daily) : ToJson(contract)});
    Win();
    AwaitExits();
    // Only the special character goes; the letters on both sides close up, and the name is not
    // dropped.
    for (const char* shown : {"Evilturn", "Zerowidth", "NextLine", "Bell"}) {
      EXPECT_THAT(Driver::Texts(), Contains(shown)) << shown;
    }
  }
}

TEST_F(ResultScreen, EveryServerFaultIsToldAndLeavesTheExitsOpen) {
  struct Case {
    const char* page;
    ServerFault fault;
    const char* status;
  };
  for (const HeistChoice& choice : {kDaily, kContract}) {
    // The cases below store this very pointer, and the test for a lost upload relies on it by
    // comparing page and list as addresses.
    const char* list = choice.mode == GameMode::Daily ? "getDailyScores" : "getHighscores";
    for (const Case& c : {Case{"", ServerFault::Down, "error.nointernet"},
                          {"upload", ServerFault::Error500, "error.upload.failed"},
                          {"upload", ServerFault::Stalled, "error.upload.failed"},
                          {list, ServerFault::HugeReply, "error.highscores.load"},
                          {list, ServerFault::Html, "error.highscores.empty"},
                          {list, ServerFault::CutOffJson, "error.highscores.empty"}}) {
      SCOPED_TRACE(testing::Message() << ToString(choice.mode) << " " << c.page << " " << c.fault);
      ScriptedServer server(OnTheGamesDay());
      JoinServer(server, choice);
      // Broken only after joining, so that the ID and the start of the heist still come from a
      // working server.
      server.Break(c.page, c.fault);
      Win();
      AwaitExits();
      // A contract's upload begins by reading the list, so it fails with it.
      const bool isUploadLost = choice.mode == GameMode::Contract && c.page == list;
      // An oversized list, for example, reads as a load error in the daily mode but as a failed
      // upload in a contract.
      EXPECT_THAT(Driver::Texts(), Contains(Translate(isUploadLost ? "error.upload.failed" : c.status)));
      // All six faults cost a contract its upload, so its run must be kept for later. A daily run
      // leaves nothing in this backup.
      EXPECT_EQ(Prefs().GetString(pref::kContractHighscoreBackup).empty(), choice.mode == GameMode::Daily);
      game->Press("Quit");
      game->WaitForScene(scene::kMain);
    }
  }
}

}  // namespace
}  // namespace bw
