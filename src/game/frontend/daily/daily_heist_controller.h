#pragma once

#include "engine/core/game_object.h"
#include "engine/platform/date_time.h"

namespace bw {

class Renderer;

// Starts the day's heist from the main menu, or shows its scores once it has been started. The day is the server's.
class DailyHeistController : public Component {
 public:
  // The server's, in UTC: at the day's first start, and at the latest one.
  DateTime fixedDailyTime, serverTime;
  // The parent of its menus, at the centre of the screen.
  Ref<GameObject> mainAnchor;
  Ref<Renderer> overlay;

  // The menu's buttons stay off until it fails, or a menu that it opened closes.
  Routine CoGetDailyHeist();
  // Builds the deck of the day that the start has fixed, and leaves for its heist.
  void CoLoadDaily();
  static void ToggleMainUIInteraction(bool active);

 private:
  void OnDestroy() override;
  // True when an earlier start has fixed the same day.
  bool FixTheDay();
  void ShowResults();
  Routine CoLoadUsernameMenu();
  void GiveUp();
  void CoDisplayLoadOverlay(int layer);
  Routine CoRemoveLoadOverlay();
};

}  // namespace bw
