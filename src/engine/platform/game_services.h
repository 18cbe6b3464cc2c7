#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace bw {

class Database;

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };

struct ServiceError {
  int code = 0;
  std::string description;
};

struct LeaderboardScore {
  std::int64_t value = 0;
  int rank = 0;
  std::string alias;
};

// Sign-in, leaderboards and achievements, for the computer's local user and kept in the data folder. Every answer
// comes on a later frame, and not at all when its owner has gone by then.
class GameServices : public Service<GameServices> {
 public:
  using Error = std::optional<ServiceError>;
  using Done = std::function<void(const Error&)>;
  using Scores = std::vector<LeaderboardScore>;
  using ScoresLoaded = std::function<void(const Scores&, const Error&)>;

  explicit GameServices(const std::filesystem::path& dataFolder);
  ~GameServices();

  // A sign-in reports Authenticating and then its outcome; a sign-out reports NotAvailable.
  Signal<AuthStatus, Error> authStatusChanged;
  bool IsAuthenticated() const { return status_ == AuthStatus::Authenticated; }
  const std::string& localPlayer() const { return localPlayer_; }
  void Authenticate();
  void SignOut();

  // A leaderboard keeps each player's highest score.
  void ReportScore(const Object& owner, std::string leaderboard, std::int64_t value, Done done);
  // Best first.
  void LoadTopScores(const Object& owner, std::string leaderboard, int count, ScoresLoaded loaded);
  // The local player's one score, or none.
  void LoadPlayerScore(const Object& owner, std::string leaderboard, ScoresLoaded loaded);
  // An achievement's progress never falls.
  void ReportProgress(const Object& owner, std::string achievement, int percent, Done done);

  // Answers what was asked before; once per frame.
  void Poll();

 private:
  void FinishSignIn();
  // Opens it, if need be.
  Database& Storage();
  // Runs `query` at the next poll, and hands on its scores or its failure.
  void Ask(const Object& owner, std::function<Scores()> query, ScoresLoaded answer);
  void Tell(const Object& owner, std::function<void()> write, Done done);

  std::filesystem::path file_;
  std::string localPlayer_;
  std::unique_ptr<Database> database_;
  AuthStatus status_ = AuthStatus::NotAvailable;
  std::vector<std::function<void()>> pending_;
};

}  // namespace bw
