/*
 * Ties the name prompt to the daily heist: a stored name loads the daily, and cancelling resets
 * its saved start.
 */
#include "game/online/menus/username_menu_controller.h"

#include "engine/platform/preference_store.h"
#include "game/frontend/daily/daily_heist_controller.h"
#include "game/shell/pref_keys.h"

namespace bw {

void UsernameMenuController::Setup(DailyHeistController& dailyHeistController) {
  // The lambda holds a reference, so dailyHeistController must still exist when onNamed fires.
  onNamed.Connect(dailyHeistController, [&dailyHeistController] { dailyHeistController.CoLoadDaily(); });
  Open();
}

void UsernameMenuController::OnCancelled() {
  Prefs().SetBool(pref::kHasDoneDailyDeck, false);
  Prefs().SetString(pref::kFixedDailyTime, "");
  Prefs().Save();
}

void BuildUsernameMenu(GameObject& root) { BuildUsernamePrompt(root.Add<UsernameMenuController>(), "daily.username"); }

}  // namespace bw
