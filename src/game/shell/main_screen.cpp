/*
 * Keeps the main menu's next screen in the preferences as a plain number, so reordering MainScreen
 * would change what stored values mean.
 */
#include "game/shell/main_screen.h"

#include "engine/platform/preference_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void RememberMainScreen(MainScreen screen) { Prefs().SetInt(pref::kLastSelectedMainScreen, static_cast<int>(screen)); }

MainScreen RememberedMainScreen(MainScreen fallback) {
  return static_cast<MainScreen>(Prefs().GetInt(pref::kLastSelectedMainScreen, static_cast<int>(fallback)));
}

}  // namespace bw
