#include "server/score_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include <future>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"
#include "fixtures/temp_folder.h"

namespace bw {
namespace {

using Form = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kDailyList[] = "/Brasswick/Daily/getDailyScoresWithReplay.php?year=2026&month=3&day=7";
constexpr char kOwnScore[] = "/Brasswick/Daily/getUserScore.php?year=2026&month=3&day=7&id=";
constexpr char kDailyUpload[] = "/Brasswick/Daily/uploadDailyScoreWithReplay.php";
constexpr char kContractList[] = "/Brasswick/contracts/getHighscores.php?year=2026&month=3&day=7&thiefid=";
constexpr char kContractUpload[] = "/Brasswick/contracts/uploadContractScoreWithReplay.php";
constexpr char kNoContractRows[] = R"({"contractData":{"players":0,"contractHighscores":[]}})";

struct Client {
  httplib::Response Get(const std::string& target, const httplib::Headers& headers = {}) const {
    httplib::Client client(address);
    client.set_url_encode(false);
    return Checked(client.Get(target, headers));
  }

  httplib::Response Upload(const char* path, const std::string& id, int score, int chest, Form form = {}) const {
    form.insert({{"userid", id},
                 {"username", "Wren"},
                 {"score", std::to_string(score)},
                 {"chest", std::to_string(chest)},
                 {"date", "2026-3-7"},
                 {"thiefid", "10"},
                 {"replay", ""},
                 {"updateScore", "False"},
                 {"equipmentCards", "0/11"}});
    httplib::Client client(address);
    client.set_tcp_nodelay(true);
    return Checked(client.Post(path, EncodeFields({form.begin(), form.end()}), "application/x-www-form-urlencoded"));
  }

  std::string NewID() const { return Get("/id/getID.php").body; }

  // Each row as "rank name score/chest".
  std::vector<std::string> DailyRows(const std::string& target = kDailyList) const {
    std::vector<std::string> rows;
    const auto table = nlohmann::json::parse(Get(target).body);
    for (const Form row : table.at("dailyHighscores")) {
      rows.push_back(
          fmt::format("{} {} {}/{}", row.at("rank"), row.at("username"), row.at("dailyScore"), row.at("dailyChest")));
    }
    return rows;
  }

  static httplib::Response Checked(const httplib::Result& result) {
    if (!result) throw std::runtime_error("no reply");
    return *result;
  }

  std::string address;
};

class ScoreServerTest : public testing::Test {
 protected:
  TempFolder folder;
  ScoreServer server{
      {.database = folder.path() / "scores.db", .clock = [] { return DateTime(2026, 3, 7, 23, 59, 58); }}};
  Client client{server.address()};
};

TEST_F(ScoreServerTest, StartsWithItsTimeAndReadableEmptyLists) {
  EXPECT_EQ(client.Get("/time.php").body, "07032026235958");
  EXPECT_EQ(client.Get(kDailyList).body, R"({"dailyHighscores":[]})");
  EXPECT_EQ(client.Get(kOwnScore + client.NewID()).body, "empty");
  EXPECT_EQ(client.Get(kOwnScore).body, "empty");
  EXPECT_EQ(client.Get(kContractList + std::string("1")).body, kNoContractRows);
  EXPECT_EQ(client.Get("/CrossPromo/CrossPromoGameDataJson.txt").body, R"({"crossPromoGameData":[]})");
  EXPECT_THAT(client.Get("/newsletter/").body, HasSubstr("<h1>"));
}

TEST_F(ScoreServerTest, RanksEachPlayersBestRunByScoreAndThenChest) {
  std::map<std::string, std::string> ids;
  for (const auto& [name, score, chest] : std::vector<std::tuple<std::string, int, int>>{{"A", 9, 9},
                                                                                         {"B", 12, 2},
                                                                                         {"C", 12, 3},
                                                                                         {R"('); DROP "\)", 12, 2},
                                                                                         {"A", 10, 1},
                                                                                         {"C", 11, 9},
                                                                                         {"E", 100, 0}}) {
    if (!ids.contains(name)) ids[name] = client.NewID();
    EXPECT_EQ(client.Upload(kDailyUpload, ids[name], score, chest, {{"username", name}}).status, 200);
  }
  client.Upload(kDailyUpload, ids["A"], 500, 1, {{"date", "2026-3-8"}});
  client.Upload(kContractUpload, ids["A"], 500, 1);

  EXPECT_THAT(client.DailyRows(),
              ElementsAre("1 E 100/0", "2 C 12/3", "3 B 12/2", R"(3 '); DROP "\ 12/2)", "5 A 10/1"));
  for (const auto& [name, id] : ids)
    EXPECT_THAT(client.DailyRows(), testing::Contains(client.DailyRows(kOwnScore + id).at(0)));
}

TEST_F(ScoreServerTest, KeepsAContractListForEachThiefWhateverTheClientBelieves) {
  const std::string id = client.NewID();
  client.Upload(kContractUpload, id, -5, 1, {{"updateScore", "True"}});
  client.Upload(kContractUpload, id, -2, 4, {{"equipmentCards", "3/4/5"}});
  client.Upload(kContractUpload, id, -3, 9, {{"updateScore", "True"}});
  EXPECT_EQ(client.Get(kContractList + std::string("10")).body,
            R"({"contractData":{"players":1,"contractHighscores":[{"userid":)" + id +
                R"(,"username":"Wren","score":-2,"chest":4,"rank":1,"replay":"","equipmentCards":"3/4/5"}]}})");
  EXPECT_EQ(client.Get(kContractList + std::string("9")).body, kNoContractRows);
}

TEST_F(ScoreServerTest, RefusesABadFieldWithItsNameAndChangesNothing) {
  const std::string id = client.NewID();
  const WebFields bad{{"userid", "0"},
                      {"userid", ""},
                      {"userid", id + " OR 1"},
                      {"userid", "4294967297"},
                      {"username", "\xff"},
                      {"username", "a\nb"},
                      {"username", std::string(65, 'a')},
                      {"score", "10000"},
                      {"score", "1e3"},
                      {"chest", "-1"},
                      {"date", "2026-2-30"},
                      {"date", "today"},
                      {"thiefid", "0"},
                      {"thiefid", "11"},
                      {"updateScore", "yes"},
                      {"equipmentCards", "1/2/3/4"},
                      {"equipmentCards", "12"},
                      {"equipmentCards", "1/"}};
  for (const auto& [name, value] : bad) {
    const httplib::Response reply = client.Upload(kContractUpload, id, 1, 1, {{name, value}});
    EXPECT_EQ(reply.status, 400) << name << '=' << value;
    EXPECT_THAT(reply.body, testing::StartsWith(name));
  }
  EXPECT_EQ(client.Upload(kDailyUpload, id, -1, 1).status, 400);
  EXPECT_EQ(client.Upload(kDailyUpload, id, 1, 1, {{"replay", std::string(100'000, 'r')}}).status, 413);
  for (const std::string& target :
       {kOwnScore + std::string("0"), std::string(kContractList), kDailyList + std::string("&day=8"),
        Replace(kDailyList, "month=3", "month=13"), Replace(kDailyList, "&day=7", "")}) {
    EXPECT_EQ(client.Get(target).status, 400) << target;
  }
  EXPECT_EQ(client.Get(kContractList + std::string("10")).body, kNoContractRows);
  EXPECT_THAT(client.DailyRows(), testing::IsEmpty());
}

TEST_F(ScoreServerTest, ListsTheTopOfACrowdThatUploadsAtOnce) {
  const auto play = [&](int score) {
    std::string id = client.NewID();
    client.Upload(kDailyUpload, id, score, 0);
    return id;
  };
  std::vector<std::future<std::string>> players;
  for (int score = 0; score < 110; ++score) players.push_back(std::async(std::launch::async, play, score));
  for (const auto& player : players) player.wait();
  EXPECT_THAT(client.DailyRows(), testing::AllOf(testing::SizeIs(100), testing::Contains("100 Wren 10/0")));
  EXPECT_THAT(client.DailyRows(kOwnScore + players[0].get()), ElementsAre("110 Wren 0/0"));
}

TEST_F(ScoreServerTest, MovesADamagedDatabaseAsideAndServesOn) {
  ASSERT_TRUE(WriteFile(folder.path() / "scores.db", "not a database"));
  EXPECT_EQ(client.Upload(kDailyUpload, client.NewID(), 1, 1).status, 200);
  EXPECT_EQ(ReadFile(folder.path() / "scores.db.damaged-1"), "not a database");
}

TEST_F(ScoreServerTest, DoesNotShareItsPort) {
  const int port = ParseInt(Split(server.address(), ':').back()).value();
  EXPECT_THROW(ScoreServer({.port = port, .database = folder.path() / "other.db"}), std::runtime_error);
}

TEST(PublicFiles, ComeWithAnETagAndNeverFromOutsideTheFolder) {
  const TempFolder folder;
  const auto shown = folder.path() / "public", secret = folder.path() / "public-not" / "secret";
  ASSERT_TRUE(WriteFile(shown / "promo.json", "one") && WriteFile(secret, "secret"));
  std::filesystem::create_symlink(secret, shown / "link");
  const ScoreServer server({.database = folder.path() / "scores.db", .publicFolder = shown});
  const Client client{server.address()};

  const httplib::Headers known{{"If-None-Match", client.Get("/promo.json").get_header_value("ETag")}};
  EXPECT_EQ(client.Get("/promo.json", known).status, 304);
  ASSERT_TRUE(WriteFile(shown / "promo.json", "two"));
  EXPECT_EQ(client.Get("/promo.json", known).body, "two");
  EXPECT_EQ(client.Get("/promo.json", {{"Range", "bytes=0-,0-,0-"}}).status, 400);
  for (const std::string& target :
       std::vector<std::string>{"/../public-not/secret", "/%2e%2e/scores.db", "/link", "/" + secret.string(),
                                "/promo.json%00.png", "/", "/" + std::string(8000, 'a')}) {
    EXPECT_EQ(client.Get(target).status, 404) << target;
  }
}

// The real program, on any free port.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& database) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brasswick-server");
    int ends[2];
    id_ = pipe(ends) == 0 ? fork() : -1;
    if (id_ < 0) throw std::runtime_error("cannot start the server");
    if (id_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      _exit(execl(program.c_str(), program.c_str(), "--listen", ":0", "--db", database.c_str(), nullptr));
    }
    close(ends[1]);
    std::string line;
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) line += next;
    close(ends[0]);
    client.address = Split(line, ' ').back();
  }
  ~ServerProcess() {
    if (id_ > 0) Stop(SIGKILL);
  }

  int Stop(int signal) {
    int status = 0;
    kill(id_, signal);
    waitpid(std::exchange(id_, 0), &status, 0);
    return status;
  }

  Client client;

 private:
  pid_t id_ = 0;
};

TEST(ServerProgram, KeepsAnAcknowledgedUploadThroughAKillAndStopsCleanly) {
  const TempFolder folder;
  ServerProcess first(folder.path() / "scores.db");
  EXPECT_THAT(first.client.address, testing::StartsWith("http://127.0.0.1:"));
  const std::string id = first.client.NewID();
  ASSERT_EQ(first.client.Upload(kDailyUpload, id, 42, 7).status, 200);
  first.Stop(SIGKILL);

  ServerProcess second(folder.path() / "scores.db");
  EXPECT_THAT(second.client.DailyRows(kOwnScore + id), ElementsAre("1 Wren 42/7"));
  EXPECT_EQ(second.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace bw
