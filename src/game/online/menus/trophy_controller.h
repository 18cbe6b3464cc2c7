#pragma once

#include <vector>

#include "engine/platform/game_services.h"
#include "game/online/leaderboard_type.h"
#include "game/shell/menu/rope_menu.h"

namespace bw {

class MapController;
class ScrollArea;
class TrophyItemController;

// The menu that shows one castle's leaderboard, signing in first when it must. It drops in by itself.
class TrophyController : public RopeMenu {
 public:
  using LeaderBoardType = bw::LeaderBoardType;
  enum class ErrorType { loading, authFailed, leaderboardEmpty, noinet, leaderboardLoadFail, empty, login };

  // The castle's name, and the status line.
  Ref<Text> descText, errorText;
  Ref<ScrollArea> scrollUI;
  // Its back button is out of the way until this closes.
  Ref<MapController> mapController;

  bool canRequestHighscores = true;
  // Whether it waits for the sign-in that it started.
  bool canCheckForAutoLogin = false;
  LeaderBoardType requestedLeaderBoardType = LeaderBoardType::none;
  std::vector<Ref<TrophyItemController>> highscoreItems;

  Routine CoDisplay(LeaderBoardType leaderBoardType);
  void RequestHighscore(LeaderBoardType leaderboardType);
  // By its name; any other text is ignored.
  void RequestHighscore(std::string_view leaderboardType);
  void DisplayErrorText(ErrorType type);
  void Close() override { StartRoutine(CoClose()); }
  Routine CoClose() { return CoToggleMenu(false); }

 private:
  void Start() override { Open(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnClosing() override;

  void OnLogin();
  void CoDisplayHighscoreForLeaderboard(LeaderBoardType leaderboardType);
  void DisplayScores(const std::optional<GameServices::Scores>& scores);
  void AddRow(int rank, const LeaderboardScore& entry);
};

// Marks the root of a leaderboard menu.
class TrophyMenuController : public Component {};

void BuildTrophyMenu(GameObject& root);

}  // namespace bw
