#include <fmt/format.h>
#include <httplib.h>

#include "fixtures/temp_folder.h"
#include "measures.h"
#include "server/score_book.h"
#include "server/score_server.h"

namespace bw::bench {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kRequests = 500;

// Copies one entered run with other scores: entering each would wait for the disk every time.
void FillList(const std::filesystem::path& file) {
  ScoreBook(file).Enter({DateTime(2026, 12, 17)}, {.user = 1, .name = "Thief"});
  Database database(file, "");
  database.Run(
      "WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < ?) "
      "INSERT INTO users SELECT id FROM ids",
      {kPlayers});
  database.Run(
      "INSERT INTO scores SELECT list, id, name || id, id * 7919 % 151, id % 23, equipment FROM scores, users "
      "WHERE id > 1");
}

double TimeRequest(const ScoreServer& server, const std::string& path) {
  const Stopwatch stopwatch;
  const httplib::Result reply = httplib::Client(server.address()).Get(path);
  if (!reply || reply->body.find("rank") == std::string::npos) throw std::runtime_error("no scores from " + path);
  return stopwatch.Milliseconds();
}

}  // namespace

Rows MeasureServer() {
  const TempFolder folder;
  FillList(folder.path() / "scores.db");
  const ScoreServer server({.database = folder.path() / "scores.db"});

  constexpr char kDay[] = "year=2026&month=12&day=17";
  std::vector<double> listTimes, rankTimes;
  for (int i = 0; i < kRequests; ++i) {
    const int player = 1 + i * (kPlayers / kRequests);
    listTimes.push_back(TimeRequest(server, fmt::format("/Brasswick/Daily/getDailyScoresWithReplay.php?{}", kDay)));
    rankTimes.push_back(TimeRequest(server, fmt::format("/Brasswick/Daily/getUserScore.php?{}&id={}", kDay, player)));
  }
  const double list = Percentile(listTimes, 50), rank = Percentile(rankTimes, 50);
  return {{"score server on loopback, 100,000 rows in a list",
           fmt::format("median {:.2f} ms for the list, {:.2f} ms for a player's rank", list, rank), "under 5 ms",
           std::max(list, rank) < 5}};
}

}  // namespace bw::bench
