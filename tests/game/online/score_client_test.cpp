/*
 * Sends the game's score requests to a scripted server and checks the bodies posted, the answers
 * parsed and the fate of runs that do not get through. Plain calls give an optional answer, empty
 * on failure, while an upload ends in a state. A contract run that could not be sent is written to
 * a backup preference, and a routine of the service manager later posts it and clears the backup.
 */
#include "game/online/score_client.h"

#include <fmt/format.h>

#include "engine/platform/web_client.h"
#include "fixtures/scoped_variable.h"
#include "fixtures/scripted_server.h"
#include "game/online/game_service_manager.h"
#include "game/online/internet_utility.h"
#include "game/online/score_upload.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using State = ScoreUpload::State;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const DateTime kDay(2024, 3, 3);
constexpr int kThief = 4;

class ScoreClientTest : public GameTest {
 protected:
  ScoreClientTest() {
    NewProfile({.game = {.addresses = {.server = server.address()}}});
    Prefs().SetString(pref::kUserID, id);
    Prefs().SetString(pref::kUsername, "Wren");
    game->Start();
  }

  template <class T>
  std::optional<T> Await(const ServerCall<T>& call) {
    EXPECT_TRUE(game->WaitUntil(call.Done().isDone));
    return call.Answer();
  }
  // WaitUntil keeps the game running meanwhile. The state is read only once the upload is done,
  // whether or not it got through.
  State Await(const ScoreUpload& upload) {
    EXPECT_TRUE(game->WaitUntil(upload.Done().isDone));
    return upload.state();
  }
  void Break(const std::string& pathPart, ServerFault fault) {
    // Clears the fault before, so that just one is in force. An empty path part applies to all
    // requests.
    server.Mend();
    server.Break(pathPart, fault);
    // A stalled server must be given up quickly, and the long limit has to be put back for the
    // other faults, as the setting outlasts a single request.
    Web().longestTimeout = fault == ServerFault::Stalled ? 300ms : 10s;
  }
  void Resend() {
    const auto& manager = GameServiceManager::Instance;
    const RoutineHandle resend = manager->StartRoutine(manager->CoSynchLastContractHighscore());
    EXPECT_TRUE(game->WaitUntil([&] { return !resend.IsRunning(); }));
  }
  static std::string Backup() { return Prefs().GetString(pref::kContractHighscoreBackup); }

  // On the day of the runs, which it takes only then.
  ScriptedServer server{{.clock = [] { return kDay; }}};
  // Issued by the server, so it must stay declared after it. Both exist before the constructor's
  // body uses them.
  const std::string id = server.IssueID();
};

TEST_F(ScoreClientTest, ADailyUploadOutlivesItsScreenAndReachesTheList) {
  EXPECT_THAT(Await(score_client::OwnDailyScore(kDay)).value().dailyHighscores, IsEmpty());
  // The returned upload is dropped and the scene is replaced at once, so neither a caller nor a
  // screen keeps the request alive.
  ScoreUpload::Daily(42, 7, kDay);
  LoadManager::Instance->LoadSceneWithoutOverlay(scene::kMain);
  game->Wait(0.5);

  EXPECT_EQ(server.Requests("upload").at(0).body,
            "userid=" + id + "&username=Wren&score=42&chest=7&date=2024-3-3&replay=");
  const DailyHighscore row = Await(score_client::DailyList(kDay)).value().dailyHighscores.at(0);
  EXPECT_EQ(fmt::format("{} {} {} {}/{}", row.rank, row.userID, row.username, row.dailyScore, row.dailyChest),
            "1 " + id + " Wren 42/7");
  EXPECT_EQ(Await(score_client::OwnDailyScore(kDay)).value().dailyHighscores.at(0).dailyScore, 42);
}

TEST_F(ScoreClientTest, PostsAContractRunOnlyWhenItBeatsThePlayersLastRow) {
  const auto row = [](const std::string& user, int score, int chest) {
    return fmt::format(R"({{"userid": {}, "username":"x", "score":{}, "chest":{}, "rank":1}})", user, score, chest);
  };
  // The run is 12 with chest 3, and an empty second value means that nothing is posted. Another
  // player's row gives False, as there is none of one's own. An equal 12/3 or a higher 13/0 stops
  // the post, while 12/2 loses on the chest. With two own rows the last counts, so 10/9 is beaten
  // despite the 15 before it.
  const WebFields updateScoreByRows{{row("0", 99, 9), "False"},
                                    {row(id, 12, 3), ""},
                                    {row(id, 13, 0), ""},
                                    {row(id, 12, 2), "True"},
                                    {row(id, 15, 0) + ",\n" + row(id, 10, 9), "True"}};
  for (const auto& [rows, updateScore] : updateScoreByRows) {
    SCOPED_TRACE(rows);
    server.Answer("getHighscores", {R"({"contractData":{"contractHighscores":[)" + rows + "]}}"});
    const std::size_t before = server.Requests("upload").size();
    // A run that does not beat the old row is also Accepted, though nothing was posted, and so
    // leaves no backup.
    EXPECT_EQ(Await(ScoreUpload::Contract(12, 3, kDay, kThief)), State::Accepted);
    const auto posts = server.Requests("upload");
    ASSERT_EQ(posts.size() - before, updateScore.empty() ? 0u : 1u);
    if (updateScore.empty()) continue;
    EXPECT_THAT(posts.back().body,
                HasSubstr("&date=2024-3-3&thiefid=4&replay=&updateScore=" + updateScore + "&equipmentCards="));
  }
  EXPECT_EQ(Backup(), "");
}

TEST_F(ScoreClientTest, NoBadServerGivesAnAnswerOrLosesAContractRun) {
  for (const ServerFault fault : kServerFaults) {
    SCOPED_TRACE(fault);
    Break("", fault);
    EXPECT_FALSE(Await(score_client::ServerTime()));
    EXPECT_FALSE(Await(score_client::NewUserID()));
    EXPECT_FALSE(Await(score_client::DailyList(kDay)));
    EXPECT_FALSE(Await(score_client::OwnDailyScore(kDay)));
    EXPECT_FALSE(Await(score_client::ContractList(kDay, kThief)));
    // Emptied for each fault, or the backup from the fault before would satisfy the check below.
    Prefs().SetString(pref::kContractHighscoreBackup, "");
    EXPECT_NE(Await(ScoreUpload::Contract(12, 3, kDay, kThief)), State::Accepted);
    // A resend that fails as well must leave the backup in place.
    Resend();
    EXPECT_THAT(Backup(), HasSubstr(R"("score":12)"));
  }
}

TEST_F(ScoreClientTest, KeepsTheLastUnsentContractRunUntilAResendGetsThrough) {
  Web().forcedReachability = false;
  EXPECT_EQ(Await(ScoreUpload::Contract(5, 1, kDay, kThief)), State::Offline);
  // When offline, the upload gives up before it sends anything, even the request for the list.
  EXPECT_THAT(server.Requests(), IsEmpty());
  Web().forcedReachability.reset();

  // Only the upload path fails, so a contract run still gets the list and breaks down at the post
  // itself.
  Break("upload", ServerFault::Error500);
  EXPECT_EQ(Await(ScoreUpload::Daily(1, 1, kDay)), State::Failed);
  // Replaces the backup of the offline run with 5, though -2 is lower: the last unsent run is
  // kept, not the best.
  EXPECT_EQ(Await(ScoreUpload::Contract(-2, 3, kDay, kThief)), State::Failed);
  Resend();
  // The backup has to be saved when it is written, as a killed game keeps nothing else.
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_THAT(Backup(), testing::StartsWith(
                            R"({"userid":)" + id +
                            R"(,"username":"Wren","score":-2,"chest":3,"thiefID":4,"date":"2024-3-3","replay":"",)"));

  server.Mend();
  Resend();
  EXPECT_EQ(Backup(), "");
  EXPECT_EQ(Await(score_client::ContractList(kDay, kThief)).value().contractHighscores.at(0).score, -2);
}

TEST_F(ScoreClientTest, TakesOnlyDigitsForAnIDAndEncodesAStoredOne) {
  // The last reply is one above 2147483647, the largest 32-bit int. The third would add a
  // parameter of its own if it were taken up to the first bad character or used as it is.
  for (const char* reply : {"", "-5", "12&day=1", "1e3", "2147483648"}) {
    server.Answer("getID", {reply});
    EXPECT_FALSE(Await(score_client::NewUserID())) << reply;
  }
  server.Answer("getID", {"  2147483647\r\n"});
  EXPECT_EQ(Await(score_client::NewUserID()), 2147483647);

  Prefs().SetString(pref::kUserID, "1&day=9");
  Await(score_client::OwnDailyScore(kDay));
  // Encoded as %26 and %3D, the stored ID stays one value and cannot add a second day.
  EXPECT_THAT(server.Requests().back().target, testing::EndsWith("?year=2024&month=3&day=3&id=1%26day%3D9"));
}

TEST_F(ScoreClientTest, TamesOtherPlayersRows) {
  std::string rows =
      R"({"userid":1,"username":"A B","score":1,"chest":1,"rank":1,"equipmentCards":"99/x/3/-1/0/11/4"})";
  // The right side is built before the append, so each turn doubles the rows: eight turns make
  // 256, well over the 100 that Top returns.
  for (int doubling = 0; doubling < 8; ++doubling) rows += ',' + rows;
  server.Answer("getHighscores", {R"({"contractData":{"contractHighscores":[)" + rows + "]}}"});
  const ContractData data = Await(score_client::ContractList(kDay, kThief)).value();
  const auto list = data.Top();
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[0].username, "AB");
  // 99, x and -1 are skipped, then 3, 0 and 11 fill the three slots, so the valid 4 at the end is
  // left out.
  EXPECT_THAT(list[0].Loadout(), ElementsAre(3, 0, 11));
}

TEST_F(ScoreClientTest, TheInternetUtilityReportsThroughItsFlags) {
  // POSIX zones count westwards, so CET-1 is one hour ahead of UTC, and the server's 09:30 becomes
  // 10:30 below.
  const ScopedVariable zone("TZ", "CET-1");
  auto& utility = GameServiceManager::Instance->gameObject().Add<InternetUtility>();
  const auto askBoth = [&] {
    utility.RequestUserID();
    ASSERT_TRUE(game->WaitUntil([&] { return !utility.requestingUserID; }));
    utility.StartRoutine(utility.CoRequestDate());
    ASSERT_TRUE(game->WaitUntil([&] { return !utility.isRequestingDate; }));
  };
  server.Answer("time", {"01012027093000"});
  server.Answer("getID", {"77\n"});
  askBoth();
  EXPECT_TRUE(utility.requestingUserIDhasSucceeded && utility.requestingDatehasSucceeded);
  EXPECT_EQ(utility.currentDate, DateTime(2027, 1, 1, 10, 30));

  Break("", ServerFault::Html);
  askBoth();
  // Both flags must fall back to false after the earlier success, while the stored ID keeps its
  // last good value.
  EXPECT_FALSE(utility.requestingUserIDhasSucceeded || utility.requestingDatehasSucceeded);
  EXPECT_EQ(Prefs().GetString(pref::kUserID), "77");
}

}  // namespace
}  // namespace bw
