#pragma once

#include "engine/platform/preference_store.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/driver.h"

namespace bw {

// Shows the main menu's first screen with all its buttons.
inline void GoToStartScreen(Driver& game) {
  if (!game.isStarted()) game.Start();
  // Past the launch, which asks for the title instead.
  game.Wait(0.2);
  Prefs().SetBool(pref::kTutorialDone, true);
  RememberMainScreen(MainScreen::Start);
  game.GoToScene(scene::kMain);
}

}  // namespace bw
