#include "engine/platform/game_services.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/platform/database.h"

namespace bw {
namespace {

constexpr int kNotSignedIn = 1;
constexpr int kStorageFailed = 2;

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS scores (
    leaderboard TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (leaderboard, player)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS achievements (
    achievement TEXT, player TEXT, percent INTEGER NOT NULL, PRIMARY KEY (achievement, player)) WITHOUT ROWID)";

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
  if (IsAuthenticated() || std::exchange(isSigningIn_, true)) return;
  pending_.emplace_back([this] {
    authStatusChanged.Emit(AuthStatus::Authenticating, {});
    pending_.emplace_back([this] { FinishSignIn(); });
  });
}

void GameServices::FinishSignIn() {
  isSigningIn_ = false;
  Error error;
  try {
    Open();
  } catch (const std::runtime_error& failure) {
    error = {kStorageFailed, failure.what()};
  }
  authStatusChanged.Emit(error ? AuthStatus::NotAvailable : AuthStatus::Authenticated, error);
}

void GameServices::Open() {
  try {
    database_ = std::make_unique<Database>(file_, kSchema);
  } catch (const DatabaseError& error) {
    // This sign-in fails and says why; the next one starts afresh.
    if (error.isDamage) Warn(fmt::format("the leaderboards were moved to {}", MoveAside(file_).string()));
    throw;
  }
}

void GameServices::SignOut() {
  database_.reset();
  pending_.emplace_back([this] { authStatusChanged.Emit(AuthStatus::NotAvailable, {}); });
}

void GameServices::ReportScore(const Object& owner, std::string leaderboard, std::int64_t value, Done done) {
  const auto write = [=, this] {
    database_->Run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET value = ?3 WHERE value < ?3",
                   {leaderboard, localPlayer_, value});
  };
  Tell(owner, write, std::move(done));
}

void GameServices::LoadTopScores(const Object& owner, std::string leaderboard, int count, ScoresLoaded loaded) {
  const auto query = [=, this] {
    return ToScores(database_->Run(kRanking + " ORDER BY place, player LIMIT ?", {leaderboard, count}));
  };
  Ask(owner, query, std::move(loaded));
}

void GameServices::LoadPlayerScore(const Object& owner, std::string leaderboard, ScoresLoaded loaded) {
  const auto query = [=, this] {
    return ToScores(database_->Run(kRanking + " WHERE player = ?", {leaderboard, localPlayer_}));
  };
  Ask(owner, query, std::move(loaded));
}

void GameServices::ReportProgress(const Object& owner, std::string achievement, int percent, Done done) {
  const auto write = [=, this] {
    database_->Run(
        "INSERT INTO achievements VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET percent = ?3 WHERE percent < ?3",
        {achievement, localPlayer_, percent});
  };
  Tell(owner, write, std::move(done));
}

void GameServices::Poll() {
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
    } catch (const DatabaseError& failure) {
      error = {kStorageFailed, failure.what()};
    }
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
