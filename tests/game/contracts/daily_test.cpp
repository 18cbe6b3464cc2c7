/*
 * Tests the daily heist through the main menu: the deal shared by a day's players, the score
 * lists, and what is left behind when the server fails. The fixture's helpers put the stored
 * preferences in place before a button is pressed, and those decide whether Daily leads to a heist
 * or to the scores. The tests set the day through serverNow, switch players with Join, and turn
 * server faults on and off with Break and Mend.
 */
#include "engine/core/strings.h"
#include "engine/ui/dialogs.h"
#include "game/frontend/daily/daily_result_menu_controller.h"
#include "game/shell/main_screen.h"
#include "online_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// Every player of a day gets its deck, whichever version of the game they play, so these must never change.
constexpr char kDeckOf20261217[] =
    R"({"seededDeck":{"enemyCards":[{"type":"Guard","value":"1","amount":"7"},{"type":"Dog","value":"1","amount":"1"},)"
    R"({"type":"Owl","value":"1","amount":"1"},{"type":"Warden","value":"1","amount":"3"},)"
    R"({"type":"Overseer","value":"1","amount":"3"},{"type":"Traitor","value":"1","amount":"2"}],)"
    R"("obstacleCards":[{"type":"Torch","value":"1","amount":"7"},{"type":"Door","value":"0","amount":"3"},)"
    R"({"type":"NoiseTrap","value":"0","amount":"2"},{"type":"AlarmTrap","value":"0","amount":"0"},)"
    R"({"type":"LightTrap","value":"0","amount":"0"}],)"
    R"("skillCards":[{"type":"Sneak","value":"1","amount":"3"},{"type":"Sneak","value":"2","amount":"3"},)"
    R"({"type":"Hide","value":"0","amount":"1"}],"treasureCards":[{"type":"Treasure","value":"1","amount":"7"}],)"
    R"("seededEquipmentCards":[{"type":"Boots","value":"2"},{"type":"ClimbingGloves","value":"4"},)"
    R"({"type":"BlackJack","value":"4"}]}})";
constexpr char kDeckOf20261218[] =
    R"({"seededDeck":{"enemyCards":[{"type":"Guard","value":"1","amount":"10"},{"type":"Dog","value":"1","amount":"2"},)"
    R"({"type":"Owl","value":"1","amount":"4"},{"type":"Warden","value":"1","amount":"3"},)"
    R"({"type":"Overseer","value":"1","amount":"2"},{"type":"Traitor","value":"1","amount":"2"}],)"
    R"("obstacleCards":[{"type":"Torch","value":"1","amount":"12"},{"type":"Door","value":"0","amount":"1"},)"
    R"({"type":"NoiseTrap","value":"0","amount":"0"},{"type":"AlarmTrap","value":"0","amount":"1"},)"
    R"({"type":"LightTrap","value":"0","amount":"0"}],)"
    R"("skillCards":[{"type":"Sneak","value":"1","amount":"3"},{"type":"Sneak","value":"2","amount":"2"},)"
    R"({"type":"Hide","value":"0","amount":"2"}],"treasureCards":[{"type":"Treasure","value":"1","amount":"5"}],)"
    R"("seededEquipmentCards":[{"type":"WaterArrow","value":"4"},{"type":"BlindingPowder","value":"4"},)"
    R"({"type":"ClimbingGloves","value":"5"}]}})";

class Daily : public OnlineTest {
 protected:
  void OpenMainMenu() {
    game->GoToScene(scene::kMap);
    // Both values are in place before the main scene opens, so that it comes up on the map screen,
    // where Daily is.
    Prefs().SetBool(pref::kTutorialDone, true);
    RememberMainScreen(MainScreen::Map);
    game->GoToScene(scene::kMain);
  }

  void PressDaily() {
    OpenMainMenu();
    game->PressWhenReady("Daily");
  }

  void OpenScores() {
    // A stored day equal to the server's, together with the done flag, marks today's heist as
    // played, so Daily opens the scores instead of a new heist.
    Prefs().SetString(pref::kFixedDailyTime, serverNow.load().ToString());
    Prefs().SetBool(pref::kHasDoneDailyDeck, true);
    game->PressWhenReady("Daily");
    game->Wait(3);
  }

  std::vector<std::string> FirstDeal() {
    game->WaitForScene(scene::kGame);
    HeistPlayer(*game).AwaitTurn();
    // The deck goes first, so that FirstDeal()[0] can be compared without the board.
    std::vector<std::string> deal{Prefs().GetString(pref::kDailyDeck)};
    for (const Card* card : Table().cards.ByColumn()) deal.emplace_back(Name(card->cardType));
    return deal;
  }
};

TEST_F(Daily, TwoPlayersGetOneDealAndSeeEachOthersScores) {
  serverNow = DateTime(2026, 12, 17, 20, 55, 50);
  PressDaily();
  MenuPlayer(*game).GiveName("Wren");
  const std::vector<std::string> deal = FirstDeal();
  // The stored deck, then the board column by column.
  EXPECT_THAT(deal, ElementsAre(kDeckOf20261217, "Treasure", "Guard", "Torch", "Player", "Warden", "Guard", "Treasure",
                                "Sneak", "Treasure"));
  WinWith(30);

  // This device has another seed and a clock years ahead, yet must get the deal of 17 December
  // 2026: neither may influence it.
  Join({.seed = 99, .now = {2031, 5, 5}});
  PressDaily();
  MenuPlayer(*game).GiveName("Rook");
  // The back key no longer stops the start once the name is given, as FirstDeal still finds the
  // heist.
  game->Back();
  EXPECT_EQ(FirstDeal(), deal);
  WinWith(50);

  PressDaily();
  ASSERT_TRUE(ComesToShow("Wren"));
  // As a contract's countdown shows it.
  const std::string countdown = "Done for today. Next heist in\n3h 04m 09s";
  // Midnight is 3 h 04 min 10 s after 20:55:50, and the first second has gone. Rook's 50 beats
  // Wren's 30, and Rook is expected twice with the place 1: each text named here needs a match of
  // its own, so the list alone would not do.
  EXPECT_THAT(Driver::Texts(), IsSupersetOf<std::string>({countdown, "1.", "Rook", "1.", "Rook", "2.", "Wren"}));
  game->PressWhenReady("Switch");
  ASSERT_TRUE(ComesToShow(Translate("error.highscores.empty")));
  EXPECT_THAT(Driver::Texts(), IsSupersetOf<std::string>({"12/16/2026", Translate("daily.player.empty")}));
  EXPECT_EQ(TimesShown("Rook"), 0);

  // Today's reply is still on its way when the menu has gone back to yesterday.
  auto& menu = *FindObject(menu_name::kDailyResult)->Get<DailyResultMenuController>();
  // Called on the controller itself, so that no frame passes between the two calls.
  menu.Switch();
  menu.Switch();
  game->Wait(1);
  EXPECT_EQ(TimesShown("Rook"), 0);

  game->Back();
  serverNow = DateTime(2026, 12, 18);
  game->PressWhenReady("Daily");
  EXPECT_EQ(FirstDeal()[0], kDeckOf20261218);
}

TEST_F(Daily, AFailedStartLeavesTheMenuUsableAndReopensTheDay) {
  OpenMainMenu();
  for (const char* page : {"/probe", "/time.php", "getID"}) {
    for (const ServerFault fault : kServerFaults) {
      SCOPED_TRACE(testing::Message() << page << ' ' << fault);
      // Any page at all answers the probe.
      if (page == std::string("/probe") && (fault == ServerFault::Html || fault == ServerFault::CutOffJson)) continue;
      Break(page, fault);
      // The done flag is set anew for each fault, so that the check below sees this press clear
      // it, although the start fails.
      Prefs().SetString(pref::kFixedDailyTime, "17.12.2026");
      Prefs().SetBool(pref::kHasDoneDailyDeck, true);
      game->PressWhenReady("Daily");
      game->Wait(1);
      EXPECT_TRUE(Driver::FindButton("Map"));
      EXPECT_FALSE(Dialogs::Current().isBusy());
      EXPECT_FALSE(Prefs().GetBool(pref::kHasDoneDailyDeck));
      EXPECT_EQ(Prefs().GetString(pref::kUserID), "");
      Mend();
    }
  }
}

TEST_F(Daily, AServerOutOfNewIDsForNowIsAskedAgainAtTheNextStart) {
  OpenMainMenu();
  // Others at this address have had all the new IDs that it may have for now.
  for (int asked = 0; asked < 10 && ParseInt(server.IssueID()); ++asked) {
  }
  game->PressWhenReady("Daily");
  game->Wait(1);
  // The loop above stops as soon as a reply is no number, which is the server's refusal, and the
  // game's own request then meets the same limit.
  ASSERT_EQ(server.Requests("getID").back().answeredWith, 429);
  EXPECT_TRUE(Driver::FindButton("Map"));
  EXPECT_FALSE(Dialogs::Current().isBusy());
  EXPECT_EQ(Prefs().GetString(pref::kUserID), "");

  // A minute later the address may have IDs again, and the same menu must start the heist without
  // a relaunch.
  serverNow = serverNow.load() + std::chrono::minutes(1);
  game->PressWhenReady("Daily");
  MenuPlayer(*game).GiveName("Wren");
  game->WaitForScene(scene::kGame);
  EXPECT_NE(Prefs().GetString(pref::kUserID), "");
}

TEST_F(Daily, TheScoresMenuReportsEveryBadServerAndStillCloses) {
  OpenMainMenu();
  for (const ServerFault fault : kServerFaults) {
    Break("/Daily/", fault);
    OpenScores();
    EXPECT_THAT(Driver::Texts(), IsSupersetOf({Translate("error.highscores.load"), Translate("daily.player.error")}))
        << fault;
    // Close has to work after each fault, because the next round presses Daily on the main menu
    // again.
    game->PressWhenReady("Close");
  }
}

}  // namespace
}  // namespace bw
