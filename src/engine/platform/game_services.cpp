/*
 * Keeps scores and achievements in an SQLite file and answers through callbacks. Requests pass
 * through Ask, writes by way of Tell, and wait in pending_ until Poll runs them; only then is the
 * database used, which Storage opens at need. Sign-in takes two polls of the same queue, one to
 * announce it and one to finish it. Whether the player is signed in is tested when a request runs,
 * not when it is made.
 */
#include "engine/platform/game_services.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/platform/database.h"

namespace bw {
namespace {

constexpr int kNotSignedIn = 1;
constexpr int kStorageFailed = 2;

// Runs at every opening, hence IF NOT EXISTS; a column changed here does not reach a file that has
// the table already. The paired keys allow a player one row for each board or achievement, on
// which the ON CONFLICT clauses rely.
constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS scores (
    leaderboard TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (leaderboard, player)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS achievements (
    achievement TEXT, player TEXT, percent INTEGER NOT NULL, PRIMARY KEY (achievement, player)) WITHOUT ROWID)";

// The inner query ranks the whole board, so that a filter on the player, added outside, does not
// make everyone first. Values 900, 700, 700 and 500 get places 1, 2, 2 and 4. ToScores relies on
// this order of columns.
const std::string kRanking =
    "SELECT * FROM (SELECT value, rank() OVER (ORDER BY value DESC) AS place, player FROM scores WHERE leaderboard = "
    "?)";

std::string LocalUserName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "thief";
}

GameServices::Scores ToScores(const std::vector<Database::Row>& rows) {
  GameServices::Scores scores;
  for (const auto& row : rows) scores.push_back({row.Int(0), static_cast<int>(row.Int(1)), row.Text(2)});
  return scores;
}

}  // namespace

GameServices::GameServices(const std::filesystem::path& dataFolder)
    : file_(dataFolder / "game-services.db"), localPlayer_(LocalUserName()) {}

GameServices::~GameServices() = default;

void GameServices::Authenticate() {
  if (status_ != AuthStatus::NotAvailable) return;
  status_ = AuthStatus::Authenticating;
  pending_.emplace_back([this] {
    authStatusChanged.Emit(AuthStatus::Authenticating, {});
    pending_.emplace_back([this] { FinishSignIn(); });
  });
}

void GameServices::FinishSignIn() {
  Error error;
  try {
    // Creating the file takes several flushes, which can wait until there is something to keep.
    if (std::filesystem::exists(file_)) Storage();
  } catch (const std::runtime_error& failure) {
    error = {kStorageFailed, failure.what()};
  }
  status_ = error ? AuthStatus::NotAvailable : AuthStatus::Authenticated;
  authStatusChanged.Emit(status_, error);
}

Database& GameServices::Storage() {
  try {
    // When the constructor throws, its connection is closed and database_ stays empty, so the file
    // can be moved and the next call can open a new one. Durability::Kill spares the frame a wait
    // for the disk at every commit.
    if (!database_) database_ = std::make_unique<Database>(file_, kSchema, Database::Durability::Kill);
    return *database_;
  } catch (const DatabaseError& error) {
    // This try fails and says why; the next one starts afresh.
    if (error.isDamage) Warn(fmt::format("the leaderboards were moved to {}", MoveAside(file_).string()));
    throw;
  }
}

void GameServices::SignOut() {
  // Takes effect at once: requests that are still queued will be answered with "not signed in".
  status_ = AuthStatus::NotAvailable;
  database_.reset();
  pending_.emplace_back([this] { authStatusChanged.Emit(AuthStatus::NotAvailable, {}); });
}

void GameServices::ReportScore(const Object& owner, std::string leaderboard, std::int64_t value, Done done) {
  const auto write = [=, this] {
    // The bare `value` is the one already kept: with 700 there, 500 changes nothing and 900
    // replaces it.
    Storage().Run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3 WHERE value < ?3",
                  {leaderboard, localPlayer_, value});
  };
  Tell(owner, write, std::move(done));
}

void GameServices::LoadTopScores(const Object& owner, std::string leaderboard, int count, ScoresLoaded loaded) {
  const auto query = [=, this] {
    return ToScores(Storage().Run(kRanking + " ORDER BY place, player LIMIT ?", {leaderboard, count}));
  };
  Ask(owner, query, std::move(loaded));
}

void GameServices::LoadPlayerScore(const Object& owner, std::string leaderboard, ScoresLoaded loaded) {
  const auto query = [=, this] {
    return ToScores(Storage().Run(kRanking + " WHERE player = ?", {leaderboard, localPlayer_}));
  };
  Ask(owner, query, std::move(loaded));
}

void GameServices::ReportProgress(const Object& owner, std::string achievement, int percent, Done done) {
  const auto write = [=, this] {
    Storage().Run(
        "INSERT INTO achievements VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET percent = ?3 WHERE percent < ?3",
        {achievement, localPlayer_, percent});
  };
  Tell(owner, write, std::move(done));
}

void GameServices::Poll() {
  // The queue is emptied first, because a step may add another while the loop runs; that one waits
  // for the next poll.
  for (const auto& step : std::exchange(pending_, {})) Guarded(step);
}

void GameServices::Ask(const Object& owner, std::function<Scores()> query, ScoresLoaded answer) {
  pending_.emplace_back([this, asker = Ref<const Object>(owner), query = std::move(query), answer = std::move(answer)] {
    Scores scores;
    Error error;
    try {
      if (IsAuthenticated()) {
        scores = query();
      } else {
        error = {kNotSignedIn, "not signed in"};
      }
    } catch (const std::runtime_error& failure) {
      error = {kStorageFailed, failure.what()};
    }
    // The query has run even when the owner is gone, so a reported score is still kept. The call
    // stands outside the try, so that an exception from the callback is not taken for a storage
    // failure.
    if (asker) answer(scores, error);
  });
}

void GameServices::Tell(const Object& owner, std::function<void()> write, Done done) {
  const auto query = [write = std::move(write)] {
    write();
    return Scores();
  };
  Ask(owner, query, [done = std::move(done)](const Scores&, const Error& error) { done(error); });
}

}  // namespace bw
