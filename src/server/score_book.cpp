#include "server/score_book.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace bw {
namespace {

// `ranking` holds whole rows, so that the top of a list is read in one sweep and not from all over the file.
// `tally` counts the players at each score, so that a rank far down a long list costs no walk through the list.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS scores (
    entry INTEGER PRIMARY KEY, list INTEGER NOT NULL, user INTEGER NOT NULL, name TEXT NOT NULL,
    score INTEGER NOT NULL, chest INTEGER NOT NULL, equipment TEXT NOT NULL, UNIQUE (list, user));
  CREATE INDEX IF NOT EXISTS ranking ON scores (list, score DESC, chest DESC, entry, user, name, equipment);
  CREATE TABLE IF NOT EXISTS tally (
    list INTEGER, score INTEGER, players INTEGER NOT NULL, PRIMARY KEY (list, score)) WITHOUT ROWID;
  CREATE TRIGGER IF NOT EXISTS entered AFTER INSERT ON scores BEGIN
    INSERT INTO tally VALUES (new.list, new.score, 1) ON CONFLICT DO UPDATE SET players = players + 1;
  END;
  CREATE TRIGGER IF NOT EXISTS removed AFTER DELETE ON scores BEGIN
    UPDATE tally SET players = players - 1 WHERE list = old.list AND score = old.score;
  END)";

// SQLite opens a file that it may read but not write all the same, read-only: a transaction then takes no write lock,
// and a schema that is there already writes nothing, so only each new ID and upload would fail. A write that changes
// nothing finds that out at once.
Database OpenWritable(const std::filesystem::path& file) {
  Database database(file, kSchema);
  database.Run("DELETE FROM users WHERE 0");
  return database;
}

Database OpenOrReplace(const std::filesystem::path& file) {
  try {
    return OpenWritable(file);
  } catch (const DatabaseError& error) {
    if (!error.isDamage) throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
    Warn(
        fmt::format("the score lists are damaged ({}); they were moved to {}", error.what(), MoveAside(file).string()));
    return OpenWritable(file);
  }
}

int IntAt(const Database::Row& row, std::size_t column) { return static_cast<int>(row.Int(column)); }

ScoreRow ToScoreRow(const Database::Row& row, int rank) {
  return {IntAt(row, 0), row.Text(1), IntAt(row, 2), IntAt(row, 3), row.Text(4), rank};
}

}  // namespace

std::int64_t ScoreList::Key() const { return ((day.year() * 100LL + day.month()) * 100 + day.day()) * 100 + thief; }

void ScoreBook::Open() {
  const std::scoped_lock lock(mutex_);
  if (!database_) database_ = OpenOrReplace(file_);
}

std::vector<Database::Row> ScoreBook::Run(const std::string& sql, std::initializer_list<Database::Value> parameters) {
  const std::scoped_lock lock(mutex_);
  Open();
  return database_->Run(sql, parameters);
}

// Each thread keeps to one reader, so that readers are shared only when there are more threads than readers.
std::vector<Database::Row> ScoreBook::Read(const std::string& sql, std::initializer_list<Database::Value> parameters) {
  thread_local const unsigned ownReader = nextReader_++;
  Reader& reader = readers_[ownReader % readers_.size()];
  const std::scoped_lock lock(reader.mutex);
  if (!reader.database) {
    Open();
    reader.database.emplace(file_, Database::ReadOnly{});
  }
  return reader.database->Run(sql, parameters);
}

int ScoreBook::IssueID() {
  // Drawn at random, so that an ID from another server is refused here, not taken for one of our own players'.
  std::vector<Database::Row> issued;
  while (issued.empty())
    issued = Run("INSERT OR IGNORE INTO users VALUES (1 + abs(random() % 999999999)) RETURNING id", {});
  return IntAt(issued[0], 0);
}

bool ScoreBook::HasIssued(int user) { return !Read("SELECT 1 FROM users WHERE id = ?", {user}).empty(); }

void ScoreBook::Enter(ScoreList list, const ScoreRow& run) {
  const std::scoped_lock lock(mutex_);
  Open();
  database_->Transaction([&] {
    Run("DELETE FROM scores WHERE list = ? AND user = ? AND (score, chest) < (?, ?)",
        {list.Key(), run.user, run.score, run.chest});
    Run("INSERT INTO scores (list, user, name, score, chest, equipment) VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO "
        "NOTHING",
        {list.Key(), run.user, run.name, run.score, run.chest, run.equipment});
  });
}

std::vector<ScoreRow> ScoreBook::Top(ScoreList list, int most) {
  std::vector<ScoreRow> top;
  for (const auto& found : Read("SELECT user, name, score, chest, equipment FROM scores WHERE list = ? "
                                "ORDER BY score DESC, chest DESC, rowid LIMIT ?",
                                {list.Key(), most})) {
    ScoreRow row = ToScoreRow(found, static_cast<int>(top.size()) + 1);
    if (!top.empty() && top.back().score == row.score && top.back().chest == row.chest) row.rank = top.back().rank;
    top.push_back(std::move(row));
  }
  return top;
}

std::optional<ScoreRow> ScoreBook::RowOf(ScoreList list, int user) {
  const auto found = Read(R"(
      SELECT user, name, score, chest, equipment,
        1 + (SELECT coalesce(sum(players), 0) FROM tally WHERE list = own.list AND score > own.score)
          + (SELECT count(*) FROM scores WHERE list = own.list AND score = own.score AND chest > own.chest)
      FROM scores AS own WHERE list = ? AND user = ?)",
                          {list.Key(), user});
  if (found.empty()) return std::nullopt;
  return ToScoreRow(found[0], IntAt(found[0], 5));
}

int ScoreBook::CountPlayers(ScoreList list) {
  return IntAt(Read("SELECT coalesce(sum(players), 0) FROM tally WHERE list = ?", {list.Key()}).at(0), 0);
}

}  // namespace bw
