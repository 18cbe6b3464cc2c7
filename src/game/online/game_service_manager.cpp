/*
 * Signs the player in to the platform's game service and sends scores and achievements there. A
 * score that cannot be delivered goes into highscoreSyncDatabase, which is stored at once and
 * submitted again after the next successful sign-in. The sign-in methods only start the process or
 * end the session; the outcome arrives in OnAuthStatusChange, which resends the queue and tells
 * listeners through OnLogin. Leaderboard requests hand their results to the caller's callback.
 */
#include "game/online/game_service_manager.h"

#include <fmt/format.h>

#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/dialogs.h"
#include "game/online/score_upload.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

constexpr int kTopScoreCount = 30;
constexpr int kComplete = 100;
// Indexed by the numeric value of AchievementType, so the order must follow that enum, and a new
// achievement needs its entry here.
constexpr std::array kAchievementIds{"heists", "boardclear", "pickpocket", "fullpockets", "chest"};
// Indexed by the numeric value of AuthStatus in the same way.
constexpr std::array kStatusNames{"NotAvailable", "Authenticating", "Authenticated"};

GameServices& Services() { return GameServices::Current(); }

void StoreAutoLoginIsDisabled(bool isDisabled) {
  Prefs().SetBool(pref::kAutoLoginIsDisabled, isDisabled);
  Prefs().Save();
}

void ShowSignInFailure(const ServiceError& error) {
  Log(fmt::format("Failed login with error.\nError Code: {}\nError Desc: {}", error.code, error.description));
  ShowAlert({Translate("error.authFailed"),
             fmt::format("{} - {}", error.description, error.code),
             {{Translate("button.ok")}}});
}

}  // namespace

void GameServiceManager::Start() {
  // The queue is loaded before the automatic login, since a successful login resends it. If
  // nothing can be loaded, it starts out empty.
  highscoreSyncDatabase =
      records::Load<HighscoreSyncDatabase>(pref::kHighscoreSyncDatabase).value_or(HighscoreSyncDatabase{});
  if (!Prefs().GetBool(pref::kAutoLoginIsDisabled)) AutoLogin();
}

void GameServiceManager::OnEnable() {
  Services().authStatusChanged.Connect(*this, std::bind_front(&GameServiceManager::OnAuthStatusChange, this));
}

void GameServiceManager::OnDisable() { Services().authStatusChanged.Disconnect(*this); }

bool GameServiceManager::IsSignedIn() const { return Services().IsAuthenticated(); }

void GameServiceManager::AutoLogin() {
  Log("Game Service auto login: True");
  Services().Authenticate();
}

// Asking to sign in by hand lifts an earlier opt-out, so the next start logs in by itself again.
void GameServiceManager::ManualLogin() {
  if (!IsSignedIn()) StoreAutoLoginIsDisabled(false);
  AutoLogin();
}

void GameServiceManager::ToggleLogin() {
  if (!IsSignedIn()) return ManualLogin();
  Services().SignOut();
  // Signing out by choice is remembered; otherwise Start would sign the player straight back in at
  // the next launch.
  DisableAutoLogin();
}

void GameServiceManager::DisableAutoLogin() { StoreAutoLoginIsDisabled(true); }

// An error is shown, but the status is still handled. OnLogin therefore fires for each status
// except Authenticating, failures and sign-outs included, and listeners must ask IsSignedIn for
// the result.
void GameServiceManager::OnAuthStatusChange(AuthStatus status, const GameServices::Error& error) {
  if (error) {
    ShowSignInFailure(*error);
  } else {
    Log(fmt::format("Received auth status change event\nAuth status: {}", kStatusNames[static_cast<int>(status)]));
  }
  if (status == AuthStatus::Authenticating) return;
  if (status == AuthStatus::Authenticated) {
    Log(fmt::format("Local player: {}\nsync highscore", Services().localPlayer()));
    // Any successful sign-in turns the automatic login back on, however it was started.
    StoreAutoLoginIsDisabled(false);
    SynchHighscores();
  }
  Log("update login status");
  OnLogin.Emit();
}

// A score is queued in two cases: at once when nobody is signed in, or later when the service
// answers with an error. The callback captures score and leaderboard by value, because it runs
// after this call may have returned.
void GameServiceManager::SubmitScore(std::int64_t score, const std::string& leaderboardId) {
  Log(fmt::format("Reporting score: {} for leaderboard: {}", score, leaderboardId));
  if (!IsSignedIn()) return SaveSyncData(score, leaderboardId);
  Services().ReportScore(*this, leaderboardId, score, [=, this](const GameServices::Error& error) {
    Log(error ? "Score reported: False -> error: " + error->description : "Score reported: True");
    if (error) SaveSyncData(score, leaderboardId);
  });
}

void GameServiceManager::SaveSyncData(std::int64_t score, const std::string& leaderBoardType) {
  Log(fmt::format("Sync score: {} -> leaderboard: {}", score, leaderBoardType));
  highscoreSyncDatabase.Add({leaderBoardType, score});
  // The whole queue is written on each addition, so a waiting score survives the end of the app.
  records::Save(pref::kHighscoreSyncDatabase, highscoreSyncDatabase);
}

void GameServiceManager::SynchHighscores() {
  // A copy, since submitting may change the queue.
  for (const auto& entry : std::vector(highscoreSyncDatabase.data)) SubmitScore(entry.score, entry.leaderBoardType);
}

void GameServiceManager::ReportAchievementCompleted(AchievementType achievement) {
  // Unlike a score, an achievement reached while signed out is not queued; the call simply does
  // nothing.
  if (!IsSignedIn()) return;
  Services().ReportProgress(*this, kAchievementIds[static_cast<int>(achievement)], kComplete, [](const auto& error) {
    Log(error ? "Request to submit progress failed with error. Error: " + error->description
              : "Request to submit progress finished successfully.");
  });
}

void GameServiceManager::GetTopScoresForLeaderboard(const std::string& leaderboardId, const Object& owner,
                                                    std::function<void(const TopScores&)> callback) {
  Log("Request Top scores for Leaderboard: " + leaderboardId);
  Services().LoadTopScores(owner, leaderboardId, kTopScoreCount, [callback](const auto& scores, const auto& error) {
    Log(error ? error->description : fmt::format("Scores loaded : {}", scores.size()));
    // The callback runs on failure too, with an empty list, so a caller cannot tell an error from
    // a leaderboard without scores.
    callback(error ? TopScores() : scores);
  });
}

void GameServiceManager::GetPlayerScoreForLeaderboard(
    const std::string& leaderboardId, const Object& owner,
    std::function<void(const std::optional<LeaderboardScore>&)> callback) {
  Services().LoadPlayerScore(owner, leaderboardId, [callback](const auto& scores, const auto& error) {
    if (error) Log("Request to load leaderboards failed with error. Error: " + error->description);
    Log(scores.empty() ? "No local player score available!"
                       : fmt::format("Local Player Score : {}  Rank : {}", scores[0].value, scores[0].rank));
    // Only the first entry is passed on. An empty answer becomes nullopt, so the callback must be
    // ready for a player without a score.
    callback(scores.empty() ? std::nullopt : std::optional(scores[0]));
  });
}

// Whoever awaits this goes on only after the resend has finished.
Routine GameServiceManager::CoSynchLastContractHighscore() { co_await CoResendContractBackup(); }

}  // namespace bw
