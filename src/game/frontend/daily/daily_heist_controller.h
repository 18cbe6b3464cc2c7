#pragma once

#include "engine/core/game_object.h"
#include "engine/platform/date_time.h"

namespace bw {

class Renderer;

// Starts the day's heist from the main menu, or shows its scores once it has been started. The day is the server's.
class DailyHeistController : public Component {
 public:
  // Of the latest start, in UTC.
  DateTime serverTime;
  // The parent of its menus, at the centre of the screen.
  Ref<GameObject> mainAnchor;
  Ref<Renderer> overlay;

  // The menu's buttons stay off until it fails, or a menu that it opened closes.
  Routine CoGetDailyHeist();

 private:
  void OnDestroy() override;
  void ShowResults();
  Routine CoLoadUsernameMenu();
  void LoadDaily();
  void GiveUp();
  void DisplayLoadOverlay();
  Routine CoRemoveLoadOverlay();
};

}  // namespace bw
