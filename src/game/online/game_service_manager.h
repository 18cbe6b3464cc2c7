#pragma once

#include "engine/core/single_instance.h"
#include "engine/platform/game_services.h"
#include "game/online/highscore_sync_database.h"
#include "game/online/leaderboard_type.h"

namespace bw {

// The game's one way to sign-in, the castles' leaderboards and the achievements. A score that cannot be reported at
// once is queued, and reported after every later sign-in.
class GameServiceManager : public Component, public SingleInstance<GameServiceManager> {
 public:
  enum class AchievementType { heists, boardclear, pickpocket, fullpockets, chest };

  // After a sign-in has come to its end, well or badly, and after a sign-out.
  Signal<> OnLogin;
  HighscoreSyncDatabase highscoreSyncDatabase;

  bool IsSignedIn() const;
  void AutoLogin();
  // Also allows the sign-in at launch again.
  void ManualLogin();
  void ToggleLogin();
  // Forbids the sign-in at launch.
  void DisableAutoLogin();

  // The score is a PackedLeaderboardScore, the ID a LeaderBoardType's name.
  void SubmitScore(std::int64_t score, const std::string& leaderboardId);
  void SaveSyncData(std::int64_t score, const std::string& leaderBoardType);
  void SynchHighscores();
  // Dropped while signed out.
  void ReportAchievementCompleted(AchievementType achievement);

  // Both answer on a later frame, unless `owner` has gone. The list is absent when it could not be loaded.
  using TopScores = std::optional<GameServices::Scores>;
  void GetTopScoresForLeaderboard(const std::string& leaderboardId, const Object& owner,
                                  std::function<void(const TopScores&)> callback);
  void GetPlayerScoreForLeaderboard(const std::string& leaderboardId, const Object& owner,
                                    std::function<void(const std::optional<LeaderboardScore>&)> callback);

  // Sends the contract result that could not be uploaded, if there is one. It outlives the screen that starts it.
  Routine CoSynchLastContractHighscore();

 private:
  void Awake() override { RegisterForApp(); }
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAuthStatusChange(AuthStatus status, const GameServices::Error& error);
};

}  // namespace bw
