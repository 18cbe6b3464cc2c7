/*
 * Takes the game's score service through signing in and out, submitting scores and showing the
 * leaderboard. The service keeps its data in a database file in the data folder, which tests read,
 * fill or spoil directly, while scores that could not be delivered wait as JSON in a preference.
 * Starting the game signs the player in, so tests that need a signed-out player log out first.
 */
#include "engine/platform/database.h"
#include "engine/platform/files.h"
#include "engine/platform/terms.h"
#include "game/online/game_service_manager.h"
#include "game/online/menus/login_request_menu_controller.h"
#include "game/online/menus/trophy_controller.h"
#include "game/online/menus/trophy_item_controller.h"
#include "game/online/packed_leaderboard_score.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "start_screen.h"
#include "support/game_test.h"

namespace bw {
namespace {

using Achievement = GameServiceManager::AchievementType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(PackedLeaderboardScore, PacksEveryRunIntoNineteenDigits) {
  // The digits are a leading 1, three for the score, three for the chest and four for each of
  // three cards: 1 042 007 0005 9999 0011, with 9999 for an empty slot.
  EXPECT_EQ(PackedLeaderboardScore::Pack(42, 7, "5,empty,11"), 1042007000599990011);
  EXPECT_EQ(PackedLeaderboardScore::Pack(0, 0, "empty,empty,empty"), 1000000999999999999);
  // Score and chest are capped at 999, and missing cards count as empty.
  EXPECT_EQ(PackedLeaderboardScore::Pack(1000, 12345, "0"), 1999999000099999999);
  // A negative score becomes 0, card 12 and the x become 9999, and the fourth card is dropped.
  EXPECT_EQ(PackedLeaderboardScore::Pack(-3, 1, "12,x,1,2"), 1000001999999990001);
}

class GameServicesTest : public GameTest {
 protected:
  void UseLoginMenu(const std::string& handler) {
    game->PressWhenReady("GPLogin");
    game->PressWhenReady(handler);
    game->Wait(1);
  }
  void OpenLeaderboard() {
    game->GoToScene(scene::kMap);
    game->PressWhenReady("Highscores");
    game->Wait(1.5);
  }
  std::filesystem::path File() const { return game->dataDir() / "game-services.db"; }
  static GameServiceManager& Manager() { return *GameServiceManager::Instance; }
  static std::string Queue() { return Prefs().GetString(pref::kHighscoreSyncDatabase); }
};

TEST_F(GameServicesTest, AScoreWonWhileSignedOutReachesItsLeaderboardAfterSigningIn) {
  GoToStartScreen(*game);
  UseLoginMenu("Logout");
  // The two for the first castle differ by less than a double can tell.
  Manager().SubmitScore(1042007000599990010, "blackmanor");
  Manager().SubmitScore(1001001999999999999, "castleredeye");
  Manager().SubmitScore(1042007000599990011, "blackmanor");
  Manager().SubmitScore(1041007000599990011, "blackmanor");
  Manager().ReportAchievementCompleted(Achievement::chest);
  // The better score for blackmanor takes the place of the earlier one but goes to the end, so
  // castleredeye now comes first. The lower 41 changes nothing. Scores are kept as strings, as 19
  // digits are more than a double holds exactly.
  const std::string queued = R"({"data":[{"leaderBoardType":"castleredeye","score":"1001001999999999999"},)"
                             R"({"leaderBoardType":"blackmanor","score":"1042007000599990011"}]})";
  EXPECT_EQ(Queue(), queued);

  game->Relaunch();
  GoToStartScreen(*game);
  EXPECT_FALSE(Manager().IsSignedIn());
  UseLoginMenu("Login");
  Manager().ReportAchievementCompleted(Achievement::pickpocket);
  Manager().SubmitScore(1003003999999999999, "blackmanor");
  std::optional<LeaderboardScore> own;
  // The callback may come late, so the result is read only after the leaderboard has given the
  // game time to run.
  Manager().GetPlayerScoreForLeaderboard("blackmanor", Manager(), [&](const auto& score) { own = score; });
  OpenLeaderboard();

  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"1.", "42", "7"}));
  EXPECT_EQ(own.value().value, 1042007000599990011);
  // Delivering the scores does not empty the queue, and the run of 3 submitted while signed in is
  // not added to it.
  EXPECT_EQ(Queue(), queued);
  // The chest achievement reported while signed out is missing, because scores are queued but
  // achievements are not.
  EXPECT_THAT(Database(File(), "").Run("SELECT achievement, percent FROM achievements"),
              ElementsAre(ElementsAre(Database::Value("pickpocket"), Database::Value(100))));
}

TEST_F(GameServicesTest, TheLeaderboardSignsInByItselfAndSkipsWhatItCannotDecode) {
  Prefs().SetString(pref::kHighscoreSyncDatabase, R"({"data":[{"leaderBoardType":"blackmanor","score":"lots"}]})");
  GoToStartScreen(*game);
  Manager().SubmitScore(1007001000000050011, "blackmanor");
  UseLoginMenu("Logout");
  Database(File(), "").Run(R"(INSERT INTO scores VALUES ('blackmanor', 'Mr. <b>Ü 9', 1900001999999999999),
      ('blackmanor', 'twelve', 1800001001299999999), ('blackmanor', 'short', 17), ('blackmanor', 'minus', -1007001000000050011),
      ('blackmanor', 'two', 2007001000000050011))");
  const auto backButtonAt = [] { return Driver::FindButton("Back").value().position; };
  game->GoToScene(scene::kMap);
  const Vec2 before = backButtonAt();
  OpenLeaderboard();

  // By value the order is two, Mr, twelve, the player, short, minus. A leading 2, card 12, too few
  // digits and a negative value cannot be decoded, so two rows remain, and they keep their ranks 2
  // and 4.
  const auto& rows = FindObject("TrophyMenu")->Get<TrophyController>()->highscoreItems;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"2.", "Mr b 9", "900", "4.", "7"}));
  EXPECT_EQ(rows[1]->gameObject().localPosition.y, -285);
  // The player's cards unpack as 0000 0005 0011, so the third icon is that of card 11.
  EXPECT_EQ(rows[1]->equipmentIcons[2]->spriteName(), "equipmentCardIcon11");
  game->Press("Close");
  game->Wait(1);
  EXPECT_EQ(backButtonAt(), before);
}

TEST_F(GameServicesTest, AFailedSignInIsShownAndTheNextOneStartsAfresh) {
  GoToStartScreen(*game);
  UseLoginMenu("Logout");
  // The player is signed out at this point, so opening the leaderboard has to sign in and meets
  // the spoiled file.
  ASSERT_TRUE(WriteFile(File(), "not a database"));
  OpenLeaderboard();
  EXPECT_THAT(Driver::Texts(), Contains("file is not a database - 2"));
  game->Press("AlertOk");
  EXPECT_THAT(Driver::Texts(), Contains(Translate("trophy.error.authFailed")));
  game->PressWhenReady("Close");

  OpenLeaderboard();
  EXPECT_THAT(Driver::Texts(), Contains(Translate("trophy.error.leaderboardEmpty")));
}

TEST_F(GameServicesTest, AFailedReportIsQueuedAndAFailedLoadIsShown) {
  GoToStartScreen(*game);
  // A folder where the service's file belongs makes the database fail to open although the player
  // counts as signed in.
  std::filesystem::create_directory(File());
  Manager().SubmitScore(1007001000000050011, "blackmanor");
  OpenLeaderboard();
  EXPECT_THAT(Queue(), HasSubstr("1007001000000050011"));
  EXPECT_THAT(Driver::Texts(), Contains(Translate("trophy.error.leaderboardLoadFail")));
}

TEST_F(GameServicesTest, TheScorePromptReportsOnYesAndStopsTheSignInOnNo) {
  GoToStartScreen(*game);
  Manager().ToggleLogin();
  game->GoToScene(scene::kGame);
  // No must come before Yes, because a score queued by Yes stays in the preference and would spoil
  // the check for an empty queue.
  for (const std::string answer : {"No", "Yes"}) {
    Prefs().SetBool(pref::kAutoLoginIsDisabled, false);
    Instantiate<LoginRequestMenuController>(BuildLoginRequestMenu).Display("1007001000000050011");
    game->PressWhenReady(answer);
    game->Wait(1);
    EXPECT_EQ(Prefs().GetBool(pref::kAutoLoginIsDisabled), answer == "No");
    EXPECT_EQ(Queue().empty(), answer == "No");
  }
}

}  // namespace
}  // namespace bw
