/*
 * Fills a score database with two long lists, starts the score server on it in this process, and
 * times requests over HTTP one after another. The medians of three kinds of page go into one row.
 */
#include <fmt/format.h>
#include <httplib.h>

#include "fixtures/temp_folder.h"
#include "measures.h"
#include "server/score_book.h"
#include "server/score_server.h"

namespace bw::bench {
namespace {

constexpr int kRequests = 500;

}  // namespace

// Copies one entered run with other scores: entering each would wait for the disk every time.
void FillScoreLists(const std::filesystem::path& file) {
  // One run per list goes in through ScoreBook; the statements below multiply these two rows.
  for (const int thief : {ScoreList::kDaily, 1}) {
    ScoreBook(file).Enter({DateTime(2026, 12, 17), thief}, {.user = 1, .name = "Thief", .equipment = "0/4/11"});
  }
  Database database(file, "");
  database.Run(
      "WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < ?) "
      "INSERT INTO users SELECT id FROM ids",
      {kPlayers});
  // Pairs both rows with the 99,999 users after the first, which brings each list to 100,000. The
  // remainders spread the scores over 0 to 150 with many ties: user 2 gets 15838 % 151 = 134.
  database.Run(
      "INSERT INTO scores SELECT NULL, list, id, name || id, id * 7919 % 151, id % 23, equipment FROM scores, users "
      "WHERE id > 1");
}

namespace {

// A new client each time, so connecting is part of the figure. A reply without a rank throws, so
// that an error page is never timed as a quick answer.
double TimeRequest(const ScoreServer& server, const std::string& path) {
  const Stopwatch stopwatch;
  const httplib::Result reply = httplib::Client(server.address()).Get(path);
  if (!reply || reply->body.find("rank") == std::string::npos) throw std::runtime_error("no scores from " + path);
  return stopwatch.Milliseconds();
}

}  // namespace

Rows MeasureServer() {
  const TempFolder folder;
  FillScoreLists(folder.path() / "scores.db");
  const ScoreServer server({.database = folder.path() / "scores.db"});

  constexpr char kDay[] = "year=2026&month=12&day=17";
  std::vector<double> listTimes, contractTimes, rankTimes;
  for (int i = 0; i < kRequests; ++i) {
    // Steps of 200 through the players: 1, 201 and so on up to 99,801.
    const int player = 1 + i * (kPlayers / kRequests);
    listTimes.push_back(TimeRequest(server, fmt::format("/Brasswick/Daily/getDailyScoresWithReplay.php?{}", kDay)));
    contractTimes.push_back(
        TimeRequest(server, fmt::format("/Brasswick/contracts/getHighscores.php?{}&thiefid=1", kDay)));
    rankTimes.push_back(TimeRequest(server, fmt::format("/Brasswick/Daily/getUserScore.php?{}&id={}", kDay, player)));
  }
  const double list = Percentile(listTimes, 50), contract = Percentile(contractTimes, 50),
               rank = Percentile(rankTimes, 50);
  // The slowest of the three medians decides.
  return {{"score server on loopback, 100,000 rows in a list",
           fmt::format("median {:.2f} ms for the daily list, {:.2f} ms for a contract's, {:.2f} ms for a player's rank",
                       list, contract, rank),
           "under 5 ms", std::max({list, contract, rank}) < 5}};
}

}  // namespace bw::bench
