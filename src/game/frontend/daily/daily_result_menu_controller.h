#pragma once

#include "engine/platform/date_time.h"
#include "game/shell/menu/rope_menu.h"

namespace bw {

class ResultItemController;
class ScrollArea;

// Today's or yesterday's list of the daily heist, the player's own score, and the time until the next heist.
class DailyResultMenuController : public RopeMenu {
 public:
  // The countdown, or yesterday's date.
  Ref<Text> descText;
  // They stand in the places of the list and of the player's row.
  Ref<Text> errorText, playerErrorText;
  Ref<Button> switchButton;
  Ref<Text> switchButtonText;
  Ref<ScrollArea> scrollUI;
  Ref<ResultItemController> playerScore;
  bool isToday = true;
  // Yesterday, once it has been asked for.
  DateTime specificTime;
  // The server's, as the menu was opened.
  DateTime time;

  void Display();
  Routine CoToggle(bool display) { return CoToggleMenu(display); }
  // Between today and yesterday.
  void Switch();

 private:
  void OnOpened() override;
  void OnClosing() override;
  void ShowEmptyDay();
  void DisplayTimeForNextDaily();
  void LoadScores();
  Routine CoDisplayDailyScores(bool showSpecificDate);
  Routine CoDisplayPlayerScore(bool showSpecificDate);

  RoutineHandle listRequest_, playerRequest_;
  bool hasSwitched_ = false;
};

void BuildDailyResultMenu(GameObject& root);

}  // namespace bw
