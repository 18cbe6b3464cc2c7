// The ways on from the result screen.
#include "engine/platform/preference_store.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/heist/save/game_state_manager.h"
#include "game/presentation/results/result_menu_controller.h"
#include "game/shell/game_mode.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {

bool ResultMenuController::TakeExit() { return std::exchange(canAdvanced, false); }

void ResultMenuController::Retry() {
  if (TakeExit()) StartRoutine(CoToggle(false));
}

void ResultMenuController::Quit() {
  if (!TakeExit()) return;
  // After the very first heist the main menu has news to show.
  if (!Prefs().GetBool(pref::kFirstGameDone)) return LeaveFor(scene::kMain);
  switch (CurrentGameMode()) {
    case GameMode::Daily: return LeaveFor(scene::kMain);
    case GameMode::Contract: return LeaveFor(scene::kHideout);
    default: return LeaveFor(scene::kMap);
  }
}

void ResultMenuController::GuildMaster() {
  if (!TakeExit()) return;
  GuildMasterController::SetLastMenu(GuildMasterController::GuildMasterMenu::chests);
  LeaveFor(scene::kGuildMaster);
}

void ResultMenuController::LeaveFor(const char* sceneName) {
  Prefs().SetBool(pref::kFirstGameDone, true);
  GameStateManager::ForgetGameState();
  // Above the tray and the highscore banner, too.
  LoadManager::Instance->ChangeScene(sceneName, Order(100));
}

}  // namespace bw
