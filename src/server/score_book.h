#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/database.h"
#include "engine/platform/date_time.h"

namespace bw {

// One list: a day's daily heist, or that day's contract of one thief.
struct ScoreList {
  static constexpr int kDaily = 0;

  DateTime day;
  int thief = kDaily;

  // yyyymmddtt: the day, then the thief.
  std::int64_t Key() const;
};

struct ScoreRow {
  int user = 0;
  std::string name;
  int score = 0;
  int chest = 0;
  std::string equipment;
  // Equal runs share one.
  int rank = 0;
};

// The server's memory: the IDs that it has issued and each player's best run of each list. Safe from any thread: reads
// go side by side on connections of their own, and never wait for a write to reach the disk. Throws
// std::runtime_error when the disk fails.
class ScoreBook {
 public:
  static constexpr int kTopRows = 100;

  explicit ScoreBook(std::filesystem::path file) : file_(std::move(file)) {}

  // Happens by itself at the first use. A damaged file is moved aside.
  void Open();

  int IssueID();
  bool HasIssued(int user);

  // Keeps the run if it beats the player's row, by score and then chest. It is on disk when this returns.
  void Enter(ScoreList list, const ScoreRow& run);
  // Best first; of equal runs, the earlier first.
  std::vector<ScoreRow> Top(ScoreList list, int most = kTopRows);
  std::optional<ScoreRow> RowOf(ScoreList list, int user);
  int CountPlayers(ScoreList list);

 private:
  struct Reader {
    std::mutex mutex;
    std::optional<Database> database;
  };

  std::vector<Database::Row> Run(const std::string& sql, std::initializer_list<Database::Value> parameters);
  std::vector<Database::Row> Read(const std::string& sql, std::initializer_list<Database::Value> parameters);

  std::filesystem::path file_;
  std::recursive_mutex mutex_;
  std::optional<Database> database_;
  // One for each of the listener's workers, which read the lists; any other threads take them in turn.
  std::array<Reader, 4> readers_;
  std::atomic<unsigned> nextReader_ = 0;
};

}  // namespace bw
