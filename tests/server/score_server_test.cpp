/*
 * Starts a real ScoreServer for each test and checks what comes back over the network. Ordinary
 * requests go through an httplib client, while raw connections send the bytes that a library would
 * refuse or tidy up. Tests on the fixture share one arrangement of folder, clock, server and
 * client; the rest build a server of their own, mostly to set narrow limits or a proxy. The
 * fixture's clock stands still on 7 March 2026, which is why the queries below name that day. The
 * last test runs the server as a separate process, so that it can be killed.
 */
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
#include "fixtures/raw_connection.h"
#include "fixtures/server_program.h"
#include "fixtures/temp_folder.h"
#include "server/client_address.h"
#include "server/crowd.h"
#include "server/request_reader.h"

namespace bw {
namespace {

using Form = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kDailyList[] = "/Brasswick/Daily/getDailyScoresWithReplay.php?year=2026&month=3&day=7";
// Ends at the equals sign so that a test can append an id. Sent bare, it asks with an empty id.
constexpr char kOwnScore[] = "/Brasswick/Daily/getUserScore.php?year=2026&month=3&day=7&id=";
constexpr char kDailyUpload[] = "/Brasswick/Daily/uploadDailyScoreWithReplay.php";
constexpr char kContractList[] = "/Brasswick/contracts/getHighscores.php?year=2026&month=3&day=7&thiefid=";
constexpr char kContractUpload[] = "/Brasswick/contracts/uploadContractScoreWithReplay.php";
// Compared as text, so the order of the keys and the lack of spaces count too.
constexpr char kNoContractRows[] = R"({"contractData":{"players":0,"contractHighscores":[]}})";

// Holds nothing but the address and makes a new httplib client for each request, so many threads
// can use one Client at once and no request depends on a connection left by another.
struct Client {
  httplib::Response Get(const std::string& target, const httplib::Headers& headers = {}) const {
    httplib::Client client(address);
    // Targets must leave as they are written: a test that sends %2e%2e or %00 wants the server to
    // do the decoding.
    client.set_url_encode(false);
    return Checked(client.Get(target, headers));
  }

  // Sends a complete, valid upload in which a test changes only what it cares about. Anything in
  // form wins over the arguments and the defaults: with {"score", "1e3"} in form, the score
  // argument is not sent.
  httplib::Response Upload(const char* path, const std::string& id, int score, int chest, Form form = {}) const {
    // A map's insert leaves keys that are already there untouched, which is what gives the
    // caller's fields precedence.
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
    // Turns off Nagle's algorithm, so that a small body written after its headers need not wait
    // for them to be acknowledged.
    client.set_tcp_nodelay(true);
    return Checked(client.Post(path, EncodeFields({form.begin(), form.end()}), "application/x-www-form-urlencoded"));
  }

  // Each call spends one of the ids that an address may have, so the fixture's idBurst must cover
  // the largest number a test takes.
  std::string NewID() const { return Get("/id/getID.php").body; }

  // Each row as "rank name score/chest".
  std::vector<std::string> DailyRows(const std::string& target = kDailyList) const {
    std::vector<std::string> rows;
    // Parsing throws on a body that is not JSON, such as "empty", and at() throws when the list is
    // missing, so a refused request fails the test instead of passing for an empty list.
    const auto table = nlohmann::json::parse(Get(target).body);
    // The conversion to a map of strings throws if a value is a JSON number. Daily rows must
    // therefore quote their scores and ranks, whereas contract rows carry bare numbers.
    for (const Form row : table.at("dailyHighscores")) {
      rows.push_back(
          fmt::format("{} {} {}/{}", row.at("rank"), row.at("username"), row.at("dailyScore"), row.at("dailyChest")));
    }
    return rows;
  }

  // Only a missing reply throws, and GoogleTest reports that as a failure. A reply with an error
  // status is returned like any other, since many tests expect one.
  static httplib::Response Checked(const httplib::Result& result) {
    if (!result) throw std::runtime_error("no reply");
    return *result;
  }

  std::string address;
};

// The order of the members matters. The server's clock reads now, and its database lies in folder,
// so both are declared before the server and outlive it: members are destroyed in reverse order.
class ScoreServerTest : public testing::Test {
 protected:
  // Enough for a crowd on one address.
  static constexpr ServerLimits kLimits{.connectionsPerAddress = 200, .idBurst = 1000};

  TempFolder folder;
  // Atomic because the server may read the clock on threads other than the test's. Two seconds
  // before midnight, the day must still count as the 7th.
  std::atomic<DateTime> now = DateTime(2026, 3, 7, 23, 59, 58);
  // No port is named, so whoever needs it asks address().
  ScoreServer server{
      {.database = folder.path() / "scores.db", .clock = [this] { return now.load(); }, .limits = kLimits}};
  Client client{server.address()};
};

TEST_F(ScoreServerTest, StartsWithItsTimeAndReadableEmptyLists) {
  // Day, month and year come first, then the time: 07 03 2026 23 59 58.
  EXPECT_EQ(client.Get("/time.php").body, "07032026235958");
  EXPECT_EQ(client.Get(kDailyList).body, R"({"dailyHighscores":[]})");
  EXPECT_EQ(client.Get(kOwnScore + client.NewID()).body, "empty");
  // An empty id is answered like that of a player without a score, whereas an id of 0 is refused
  // in a later test.
  EXPECT_EQ(client.Get(kOwnScore).body, "empty");
  EXPECT_EQ(client.Get(kContractList + std::string("1")).body, kNoContractRows);
  EXPECT_EQ(client.Get("/CrossPromo/CrossPromoGameDataJson.txt").body, R"({"crossPromoGameData":[]})");
  EXPECT_THAT(client.Get("/newsletter/").body, HasSubstr("<h1>"));
}

// A's 10/1 replaces 9/9, because score counts before chest, and C's later 11/9 does not replace
// 12/3. Two players tie at 12/2 and share rank 3, so the next one has rank 5.
TEST_F(ScoreServerTest, RanksEachPlayersBestRunByScoreAndThenChest) {
  std::map<std::string, std::string> ids;
  // The fourth name holds the quotes, bracket and backslash that would break SQL or JSON put
  // together without escaping. It must come back exactly as sent.
  for (const auto& [name, score, chest] : std::vector<std::tuple<std::string, int, int>>{{"A", 9, 9},
                                                                                         {"B", 12, 2},
                                                                                         {"C", 12, 3},
                                                                                         {R"('); DROP "\)", 12, 2},
                                                                                         {"A", 10, 1},
                                                                                         {"C", 11, 9},
                                                                                         {"E", 100, 0}}) {
    // One id for each name, so the second runs of A and C belong to players who are already
    // listed.
    if (!ids.contains(name)) ids[name] = client.NewID();
    EXPECT_EQ(client.Upload(kDailyUpload, ids[name], score, chest, {{"username", name}}).status, 200);
  }
  // Either 500 would put A above E's 100 if the next day's runs or the contract's leaked into this
  // list.
  client.Upload(kDailyUpload, ids["A"], 500, 1, {{"date", "2026-3-8"}});
  client.Upload(kContractUpload, ids["A"], 500, 1);

  EXPECT_THAT(client.DailyRows(),
              ElementsAre("1 E 100/0", "2 C 12/3", "3 B 12/2", R"(3 '); DROP "\ 12/2)", "5 A 10/1"));
  // A player's own score must be the very row that the full list shows, with the same rank, ties
  // included.
  for (const auto& [name, id] : ids)
    EXPECT_THAT(client.DailyRows(), testing::Contains(client.DailyRows(kOwnScore + id).at(0)));
}

// The three runs score -5, -2 and -3, and only the second says False in updateScore, yet it is the
// one that must stay: the server compares the scores itself. The chest and cards shown belong to
// that best run and are not mixed with those of the others.
TEST_F(ScoreServerTest, KeepsAContractListForEachThiefWhateverTheClientBelieves) {
  const std::string id = client.NewID();
  client.Upload(kContractUpload, id, -5, 1, {{"updateScore", "True"}});
  client.Upload(kContractUpload, id, -2, 4, {{"equipmentCards", "3/4/5"}});
  client.Upload(kContractUpload, id, -3, 9, {{"updateScore", "True"}});
  EXPECT_EQ(client.Get(kContractList + std::string("10")).body,
            R"({"contractData":{"players":1,"contractHighscores":[{"userid":)" + id +
                R"(,"username":"Wren","score":-2,"chest":4,"rank":1,"replay":"","equipmentCards":"3/4/5"}]}})");
  // Upload names thief 10 by default, so the list of thief 9 must still be empty.
  EXPECT_EQ(client.Get(kContractList + std::string("9")).body, kNoContractRows);
}

// Each case spoils one field of an upload that is otherwise valid, so the refusal can only come
// from that field.
TEST_F(ScoreServerTest, RefusesABadFieldWithItsNameAndChangesNothing) {
  const std::string id = client.NewID();
  // Several values look nearly right: 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits,
  // \xff is not valid UTF-8, and 2026-2-30 is well formed but no such day exists.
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
  // A daily score may not be negative, though a contract's may.
  EXPECT_EQ(client.Upload(kDailyUpload, id, -1, 1).status, 400);
  // A replay that is too large gets a status of its own, 413, not the 400 of a malformed field.
  EXPECT_EQ(client.Upload(kDailyUpload, id, 1, 1, {{"replay", std::string(100'000, 'r')}}).status, 413);
  // In order: an id of 0, an empty thief, a day given twice, a month that does not exist and a day
  // left out.
  for (const std::string& target :
       {kOwnScore + std::string("0"), std::string(kContractList), kDailyList + std::string("&day=8"),
        Replace(kDailyList, "month=3", "month=13"), Replace(kDailyList, "&day=7", "")}) {
    EXPECT_EQ(client.Get(target).status, 400) << target;
  }
  EXPECT_EQ(client.Get(kContractList + std::string("10")).body, kNoContractRows);
  EXPECT_THAT(client.DailyRows(), testing::IsEmpty());
}

// Scores run from 0 to 109, so a score s ends at rank 110 - s. The list stops after 100 rows, with
// score 10 as its last, while the player with 0 can still ask for rank 110.
TEST_F(ScoreServerTest, ListsTheTopOfACrowdThatUploadsAtOnce) {
  const auto play = [&](int score) {
    std::string id = client.NewID();
    client.Upload(kDailyUpload, id, score, 0);
    return id;
  };
  std::vector<std::future<std::string>> players;
  // Without launch::async the library may put each call off until it is waited for, and the
  // uploads would then run one after another.
  for (int score = 0; score < 110; ++score) players.push_back(std::async(std::launch::async, play, score));
  // Ranks are final only when every upload is in. Waiting leaves the result in the future, so the
  // id can still be taken from it below.
  for (const auto& player : players) player.wait();
  EXPECT_THAT(client.DailyRows(), testing::AllOf(testing::SizeIs(100), testing::Contains("100 Wren 10/0")));
  EXPECT_THAT(client.DailyRows(kOwnScore + players[0].get()), ElementsAre("110 Wren 0/0"));
}

// The file is overwritten while the server is running. The next upload must still succeed, and the
// old bytes must survive under the new name.
TEST_F(ScoreServerTest, MovesADamagedDatabaseAsideAndServesOn) {
  ASSERT_TRUE(WriteFile(folder.path() / "scores.db", "not a database"));
  EXPECT_EQ(client.Upload(kDailyUpload, client.NewID(), 1, 1).status, 200);
  EXPECT_EQ(ReadFile(folder.path() / "scores.db.damaged-1"), "not a database");
}

TEST_F(ScoreServerTest, DoesNotShareItsPort) {
  // The port is whatever follows the last colon of the address.
  const int port = ParseInt(Split(server.address(), ':').back()).value();
  // The second server gets a database of its own, so the port is all that the two can clash over.
  EXPECT_THROW(ScoreServer({.port = port, .database = folder.path() / "other.db"}), std::runtime_error);
}

// Daily runs are taken from the 6th to the 8th, contracts from the 5th to the 9th. Each table
// entry just beyond those ends must be refused.
TEST_F(ScoreServerTest, TakesRunsOnlyForDaysNearItsOwnButListsAnyDay) {
  const std::string id = client.NewID();
  // Its day is 7 March: a daily run may have begun the day before, and a contract in a time zone far from UTC.
  const std::vector<std::tuple<const char*, std::string, bool>> uploads{
      {kDailyUpload, "2026-3-6", true},    {kDailyUpload, "2026-3-8", true},     {kDailyUpload, "2026-3-5", false},
      {kDailyUpload, "2026-3-9", false},   {kDailyUpload, "9999-12-31", false},  {kContractUpload, "2026-3-5", true},
      {kContractUpload, "2026-3-9", true}, {kContractUpload, "2026-3-4", false}, {kContractUpload, "2026-3-10", false},
      {kContractUpload, "1000-1-1", false}};
  for (const auto& [path, date, isTaken] : uploads) {
    const httplib::Response reply = client.Upload(path, id, 5, 1, {{"date", date}});
    EXPECT_EQ(reply.status, isTaken ? 200 : 400) << path << ' ' << date;
    if (!isTaken) EXPECT_THAT(reply.body, HasSubstr("date must be within")) << date;

    const std::vector<std::string> day = Split(date, '-');
    const std::string query = fmt::format("?year={}&month={}&day={}", day[0], day[1], day[2]);
    // Converting one side to a string compares the text; two plain char pointers would compare
    // addresses.
    const std::string list = path == std::string(kDailyUpload)
                                 ? "/Brasswick/Daily/getDailyScoresWithReplay.php" + query
                                 : "/Brasswick/contracts/getHighscores.php" + query + "&thiefid=10";
    // The list is asked for refused dates too: it must answer without a row, which shows that
    // nothing was stored. No date comes twice for the same path, so a row can only stem from this
    // upload.
    EXPECT_EQ(client.Get(list).body.find(R"("rank")") != std::string::npos, isTaken) << list;
  }
}

TEST_F(ScoreServerTest, RefusesAnOversizedRequestAndClosesTheConnection) {
  // Builds a query with exactly count fields. The first is there from the start and the loop adds
  // count - 1, so count must be at least 1; from 0 the unsigned value would wrap round.
  const auto fields = [](std::size_t count) {
    std::string query = "/time.php?f=0";
    while (--count > 0) query += "&f=0";
    return query;
  };
  // Host is a header as well, so 99 extra ones make 100, the most that is taken, and 100 extra
  // make 101.
  const auto request = [](const std::string& target, int headers, std::size_t headerSize) {
    std::string head = fmt::format("GET {} HTTP/1.1\r\nHost: a\r\n", target);
    for (int i = 0; i < headers; ++i) head += fmt::format("X-{}: {}\r\n", i, std::string(headerSize, 'a'));
    return head + "\r\n";
  };
  // The cases sit on both sides of each limit. Headers of 7900 bytes are short enough one by one,
  // so two of them pass and a third is refused for the size of the whole head.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"the most headers", request("/time.php", 99, 10), "HTTP/1.1 200"},
      {"the longest header", request("/time.php", 1, 8000), "HTTP/1.1 200"},
      {"the longest head", request("/time.php", 2, 7900), "HTTP/1.1 200"},
      {"too many headers", request("/time.php", 100, 10), "HTTP/1.1 431"},
      {"a header too long", request("/time.php", 1, 9000), "HTTP/1.1 431"},
      {"a head too long", request("/time.php", 3, 7900), "HTTP/1.1 431"},
      {"far too long a head", request("/time.php", 100, 7900), "HTTP/1.1 431"},
      {"a first line too long", request("/time.php?" + std::string(9000, 'a'), 0, 0), "HTTP/1.1 414"},
      {"far too long a first line", request("/" + std::string(1 << 20, 'a'), 0, 0), "HTTP/1.1 414"},
      {"the most fields", request(fields(RequestReader::kMostFields), 0, 0), "HTTP/1.1 200"},
      {"too many fields", request(fields(RequestReader::kMostFields + 1), 0, 0), "HTTP/1.1 400"}};
  for (const auto& [name, bytes, answer] : cases) {
    RawConnection connection(server.address());
    connection.Send(bytes);
    EXPECT_THAT(connection.ReceiveAnswer(), testing::StartsWith(answer)) << name;
    // Only a refusal has to close the connection. After a 200 it may stay open, so that case is
    // not waited for.
    EXPECT_EQ(answer == "HTTP/1.1 200" || connection.IsClosed(std::chrono::seconds(2)), true) << name;
  }
}

// The rules of HTTP/1.1 that a client library keeps, and that only a raw request can break.
TEST_F(ScoreServerTest, AsksForOneHostOfAnHttp11RequestAndTakesATargetInAbsoluteForm) {
  // Each head lacks its closing blank line, which the loop adds. HTTP/1.0 may leave Host out but
  // not repeat it, an empty Host differs from a missing one, and the host of an absolute target
  // need not match the header.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"GET /time.php HTTP/1.1\r\n", "400"},
      {"GET /time.php HTTP/1.1\r\nHost: a\r\nHost: b\r\n", "400"},
      {"GET /time.php HTTP/1.1\r\nHost: a\r\nHost: a\r\n", "400"},
      {"GET /time.php HTTP/1.0\r\nHost: a\r\nHost: b\r\n", "400"},
      {"GET /time.php HTTP/1.1\r\nHost: a b\r\n", "400"},
      {"GET /time.php HTTP/1.1\r\nHost: someone@a\r\n", "400"},
      {"GET /time.php HTTP/1.1\r\nHost: a/time.php\r\n", "400"},
      {"GET /time.php HTTP/1.0\r\n", "200"},
      {"GET /time.php HTTP/1.1\r\nHost:\r\n", "200"},
      {"GET /time.php HTTP/1.1\r\nhost: [::1]:8080\r\n", "200"},
      {"GET http://a/time.php HTTP/1.1\r\nHost: b\r\n", "200"},
      {"GET HTTPS://A:443/time.php HTTP/1.1\r\nHost: a\r\n", "200"},
      {"GET http://a/time.php HTTP/1.0\r\n", "200"},
      {"GET http://a/time.php HTTP/1.1\r\n", "400"},
      {"GET http:///time.php HTTP/1.1\r\nHost: a\r\n", "400"},
      {"GET http://someone@a/time.php HTTP/1.1\r\nHost: a\r\n", "400"},
      {"GET time.php HTTP/1.1\r\nHost: a\r\n", "400"},
      {"GET /time.php#now HTTP/1.1\r\nHost: a\r\n", "400"},
      {"OPTIONS * HTTP/1.1\r\nHost: a\r\n", "405"}};
  for (const auto& [head, status] : cases) {
    const std::string reply = Exchange(server.address(), head + "Connection: close\r\n\r\n");
    // PrintToString shows the line breaks of the head as escapes, so a failure message stays on
    // one line.
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 " + status)) << testing::PrintToString(head);
  }
  // The query of an absolute target is read as that of a path.
  EXPECT_THAT(Exchange(server.address(), fmt::format("GET http://a{} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
                                                     kContractList + std::string("1"))),
              testing::EndsWith(kNoContractRows));
}

// A client of HTTP/1.0 knows no interim answer, and keeps a connection only when the answer says that it stays open.
TEST_F(ScoreServerTest, TellsOnlyAnHttp11ClientToContinueAndKeepsOnlyItsConnection) {
  // What must not come is waited for a moment; what must come, for as long as a busy machine takes.
  const auto moment = std::chrono::milliseconds(300);
  for (const bool isHttp11 : {false, true}) {
    RawConnection connection(server.address());
    // The body is held back at first, because 100 Continue only makes sense while the server still
    // waits for it.
    connection.Send(
        fmt::format("GET /time.php HTTP/1.{}\r\nHost: a\r\nConnection: keep-alive\r\n"
                    "Expect: 100-continue\r\nContent-Length: 3\r\n\r\n",
                    isHttp11 ? 1 : 0));
    EXPECT_EQ(isHttp11 ? connection.ReceiveAnswer() : connection.Receive(moment),
              isHttp11 ? "HTTP/1.1 100 Continue\r\n\r\n" : "")
        << isHttp11;
    connection.Send("a=b");
    const std::string reply = connection.ReceiveAnswer();
    EXPECT_THAT(reply, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("07032026235958")))
        << isHttp11;
    // Both clients ask for keep-alive, but only the HTTP/1.0 one is told that the connection
    // closes.
    EXPECT_EQ(reply.find("\r\nConnection: close\r\n") == std::string::npos, isHttp11);
    EXPECT_EQ(connection.IsClosed(isHttp11 ? moment : std::chrono::seconds(10)), !isHttp11);
  }
}

// A page is told the same methods whichever other method asks it.
TEST_F(ScoreServerTest, AllowsTheSameMethodsOfAPageToEveryOtherMethod) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{{"HEAD", "/id/getID.php", "GET"},
                                                                             {"POST", "/id/getID.php", "GET"},
                                                                             {"POST", "/time.php", "GET, HEAD"},
                                                                             {"GET", kDailyUpload, "POST"},
                                                                             {"HEAD", kContractUpload, "POST"}};
  for (const auto& [method, path, allowed] : cases) {
    const std::string reply =
        Exchange(server.address(), fmt::format("{} {} HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", method, path));
    // The line breaks on both sides make the whole header count; without them, "GET" would also
    // match "GET, HEAD".
    EXPECT_THAT(reply, testing::AllOf(testing::StartsWith("HTTP/1.1 405"), HasSubstr("\r\nAllow: " + allowed + "\r\n")))
        << method << ' ' << path;
  }
}

// Three ids a minute means one every 20 seconds. After the burst of two, the wait is 20 seconds,
// then 1 once 19 have passed, and the next second brings an id. Neither the HEAD nor a refused
// request uses up any of the allowance.
TEST(ScoreServerIDs, GivesEachAddressAFewAMinuteAndNoneForAHead) {
  const TempFolder folder;
  // The test moves this clock by hand, so no time is spent waiting.
  std::atomic<DateTime> now = DateTime(2026, 3, 7);
  const ScoreServer server({.database = folder.path() / "scores.db",
                            .clock = [&now] { return now.load(); },
                            .limits = {.idBurst = 2, .idsPerMinute = 3}});
  const auto ask = [&](const std::string& from, const std::string& method = "GET") {
    return Exchange(server.address(), method + " /id/getID.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", from);
  };
  EXPECT_THAT(ask("127.0.0.1", "HEAD"), testing::StartsWith("HTTP/1.1 405"));
  EXPECT_THAT(ask("127.0.0.1"), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(ask("127.0.0.1"), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(ask("127.0.0.1"), testing::AllOf(testing::StartsWith("HTTP/1.1 429"), HasSubstr("Retry-After: 20\r\n")));
  EXPECT_THAT(ask("127.0.0.2"), testing::StartsWith("HTTP/1.1 200"));
  now = now.load() + std::chrono::seconds(19);
  EXPECT_THAT(ask("127.0.0.1"), HasSubstr("Retry-After: 1\r\n"));
  now = now.load() + std::chrono::seconds(1);
  EXPECT_THAT(ask("127.0.0.1"), testing::StartsWith("HTTP/1.1 200"));
}

// With a burst of one and a clock that stands still, each counted address gets exactly one id, so
// a 429 shows that two requests were charged to the same address.
TEST(ScoreServerIDs, CountAForwardedAddressOnlyFromTheProxy) {
  const TempFolder folder;
  const ScoreServer server({.database = folder.path() / "scores.db",
                            .clock = [] { return DateTime(2026, 3, 7); },
                            .limits = {.idBurst = 1},
                            .proxy = "127.0.0.9"});
  // The first 12 characters are the version and status, as in "HTTP/1.1 200".
  const auto ask = [&](const std::string& from, const std::string& forwarded) {
    return Exchange(server.address(),
                    "GET /id/getID.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\nX-Forwarded-For: " + forwarded +
                        "\r\n\r\n",
                    from)
        .substr(0, 12);
  };
  // What the proxy adds comes last; what came before it is the client's own word.
  EXPECT_EQ(ask("127.0.0.9", "203.0.113.1"), "HTTP/1.1 200");
  // Charged to the last address, which has spent its id. Were the first one counted, this would be
  // a 200, and the next request a 429.
  EXPECT_EQ(ask("127.0.0.9", "203.0.113.2, 203.0.113.1"), "HTTP/1.1 429");
  EXPECT_EQ(ask("127.0.0.9", "203.0.113.1, 203.0.113.2"), "HTTP/1.1 200");
  EXPECT_EQ(ask("127.0.0.1", "203.0.113.3"), "HTTP/1.1 200");
  // A direct client's header is ignored: both requests count against its own address, however the
  // forwarded one changes.
  EXPECT_EQ(ask("127.0.0.1", "203.0.113.4"), "HTTP/1.1 429");
}

// The first four groups of an IPv6 address make the key, so a change further back does not give a
// new one. An IPv4 address mapped into IPv6 gets the same key as its plain form. Text that is not
// an address alone, such as one with a port, gives an empty key.
TEST(ClientKey, CountsAnIPv6NetworkAsOneHouseholdAndAnIPv4AddressAsItself) {
  const auto keyOf = [](const std::string& address) { return ClientKey(AddressText(address)); };
  EXPECT_EQ(keyOf("203.0.113.5"), "203.0.113.5");
  EXPECT_EQ(keyOf("::ffff:203.0.113.5"), "203.0.113.5");
  EXPECT_EQ(keyOf("[2001:db8:1:2:3:4:5:6]"), "2001:db8:1:2::/64");
  EXPECT_EQ(keyOf("2001:db8:1:2:ffff::1"), "2001:db8:1:2::/64");
  EXPECT_EQ(keyOf("2001:db8:1:3::1"), "2001:db8:1:3::/64");
  EXPECT_EQ(keyOf("203.0.113.5:80"), "");
  EXPECT_EQ(keyOf("somewhere"), "");
}

TEST(ScoreServerConnections, CutsOffSlowClientsAndAnswersOthersMeanwhile) {
  const TempFolder folder;
  const ScoreServer server({.database = folder.path() / "scores.db",
                            .limits = {.requestSeconds = 1, .idleSeconds = 1, .connectionsPerAddress = 3}});
  std::vector<RawConnection> slow;
  // Three connections from each of 20 addresses, as many as connectionsPerAddress lets each one
  // hold.
  for (int i = 0; i < 60; ++i) slow.emplace_back(server.address(), fmt::format("127.0.1.{}", 1 + i / 3));
  RawConnection idle(server.address(), "127.0.2.1");
  ASSERT_TRUE(idle.Send("GET /time.php HTTP/1.1\r\nHost: a\r\n\r\n"));
  EXPECT_THAT(idle.ReceiveAnswer(), testing::StartsWith("HTTP/1.1 200"));

  // Each byte comes well within the idle limit, but the request as a whole takes too long.
  const std::string trickle = "GET /time.php HTTP/1.1\r\nX-Slow: aaaaaaaaaaaaaaa";
  int answered = 0;
  for (const char byte : trickle) {
    // The result of Send is ignored, since the server is expected to close these connections
    // partway through.
    for (RawConnection& connection : slow) connection.Send(std::string(1, byte));
    // At every step, a newcomer from another address must get its answer while the slow ones still
    // hold on.
    answered +=
        Exchange(server.address(), "GET /time.php HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n", "127.0.3.1")
            .starts_with("HTTP/1.1 200");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(answered, static_cast<int>(trickle.size()));
  EXPECT_TRUE(std::ranges::all_of(slow, [](RawConnection& each) { return each.IsClosed(std::chrono::seconds(2)); }));
  EXPECT_TRUE(idle.IsClosed(std::chrono::seconds(2)));

  // On a server that closes none of them for idling however slow the machine, one more than an address may open is
  // closed at once. They may be taken in any order.
  const ScoreServer patient(
      {.database = folder.path() / "patient.db", .limits = {.idleSeconds = 60, .connectionsPerAddress = 3}});
  std::vector<RawConnection> crowd;
  for (int i = 0; i < 4; ++i) crowd.emplace_back(patient.address(), "127.0.4.1");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto isClosed = [](RawConnection& each) { return each.IsClosed(std::chrono::milliseconds(0)); };
  EXPECT_EQ(std::ranges::count_if(crowd, isClosed), 1);
}

// After the second speaks again, the order from longest idle is 0, 2, 3 to 7, then 1. Two
// newcomers to a server of eight therefore push out 0 and 2. Each connection has its own address,
// so the limit for one address plays no part.
TEST(ScoreServerConnections, MakeRoomForANewcomerByClosingTheOneIdleLongest) {
  const TempFolder folder;
  const ScoreServer server({.database = folder.path() / "scores.db", .limits = {.connections = 8}});
  const auto ask = [](RawConnection& connection) {
    connection.Send("GET /time.php HTTP/1.1\r\nHost: a\r\n\r\n");
    return connection.ReceiveAnswer();
  };
  std::vector<RawConnection> crowd;
  for (int i = 0; i < 8; ++i) {
    crowd.emplace_back(server.address(), fmt::format("127.0.5.{}", 1 + i));
    EXPECT_THAT(ask(crowd.back()), testing::StartsWith("HTTP/1.1 200"));
  }
  // The first has been idle longest, though the second spoke first; and each has had its chance.
  EXPECT_THAT(ask(crowd[1]), testing::StartsWith("HTTP/1.1 200"));
  // A connection is given up for a newcomer only after this grace, so without the pause nobody
  // could be displaced yet.
  std::this_thread::sleep_for(Crowd::kGrace);
  for (const int newcomer : {9, 10}) {
    RawConnection& connection = crowd.emplace_back(server.address(), fmt::format("127.0.5.{}", newcomer));
    EXPECT_THAT(ask(connection), testing::StartsWith("HTTP/1.1 200"));
  }
  std::vector<int> closed;
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    if (crowd[i].IsClosed(std::chrono::milliseconds(500))) closed.push_back(static_cast<int>(i));
  }
  EXPECT_THAT(closed, ElementsAre(0, 2));
}

TEST(PublicFiles, ComeWithAnETagAndNeverFromOutsideTheFolder) {
  const TempFolder folder;
  // The name public-not begins with the public folder's own, so comparing paths as plain text
  // would take it for something inside.
  const auto shown = folder.path() / "public", secret = folder.path() / "public-not" / "secret";
  ASSERT_TRUE(WriteFile(shown / "promo.json", "one") && WriteFile(secret, "secret"));
  std::filesystem::create_symlink(secret, shown / "link");
  const ScoreServer server({.database = folder.path() / "scores.db", .publicFolder = shown});
  const Client client{server.address()};

  const httplib::Headers known{{"If-None-Match", client.Get("/promo.json").get_header_value("ETag")}};
  EXPECT_EQ(client.Get("/promo.json", known).status, 304);
  // The new content is as long as the old, so an ETag made from the size alone would wrongly give
  // a 304 here.
  ASSERT_TRUE(WriteFile(shown / "promo.json", "two"));
  EXPECT_EQ(client.Get("/promo.json", known).body, "two");
  // Ranges are not served, so repeating one makes no long answer.
  EXPECT_EQ(client.Get("/promo.json", {{"Range", "bytes=0-,0-,0-"}}).body, "two");
  // These try a parent folder, plain and encoded, a link that leads outside, an absolute path, a
  // zero byte before a harmless ending, the folder itself and a name too long for a file. All get
  // the 404 of a file that does not exist.
  for (const std::string& target :
       std::vector<std::string>{"/../public-not/secret", "/%2e%2e/scores.db", "/link", "/" + secret.string(),
                                "/promo.json%00.png", "/", "/" + std::string(8000, 'a')}) {
    EXPECT_EQ(client.Get(target).status, 404) << target;
  }
}

TEST(ServerProgram, KeepsAnAcknowledgedUploadThroughAKillAndStopsCleanly) {
  const TempFolder folder;
  ServerProgram first(folder.path() / "scores.db");
  EXPECT_THAT(first.address(), testing::StartsWith("http://127.0.0.1:"));
  const std::string id = Client{first.address()}.NewID();
  // This program runs on the system's clock, so the upload needs the real date. Should midnight
  // pass meanwhile, a daily run from the day before is still taken.
  const DateTime today = SystemUtcNow();
  ASSERT_EQ(Client{first.address()}.Upload(kDailyUpload, id, 42, 7, {{"date", today.ToServerDate()}}).status, 200);
  // SIGKILL cannot be caught, so nothing can be written on the way out: what was answered with 200
  // must already be in the database.
  first.Stop(SIGKILL);

  ServerProgram second(folder.path() / "scores.db");
  const std::string ownScore = fmt::format("/Brasswick/Daily/getUserScore.php?year={}&month={}&day={}&id={}",
                                           today.year(), today.month(), today.day(), id);
  EXPECT_THAT(Client{second.address()}.DailyRows(ownScore), ElementsAre("1 Wren 42/7"));
  EXPECT_EQ(second.Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace bw
