/*
 * Turns the release of the back key into the step back that fits the active scene. Update compares
 * the scene's name and either changes the scene or offers the key to that scene's menus through
 * PassToMenu, in the order listed. Where a scene has a fallback, such as pausing or quitting, it
 * runs when none of those menus is found. In a scene that no branch names, the key does nothing.
 */
#include "game/shell/android_back_button_controller.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "game/heist/game_controller.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/load_manager.h"
#include "game/shell/menu/back_key_target.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

// Hands the key to the first of these menus that is present. False when none is.
bool PassToMenu(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const GameObject* menu = FindObject(name);
    if (!menu) continue;
    // A menu without a target still uses up the key, so the caller's fallback does not run behind
    // it.
    if (auto* target = menu->Get<BackKeyTarget>()) target->OnBackKey();
    return true;
  }
  return false;
}

}  // namespace

void AndroidBackButtonController::Update() {
  if (!Input().backReleased()) return;
  using namespace menu_name;
  LoadManager& loader = *LoadManager::Instance;
  const std::string& here = loader.GetCurrentScene();

  if (here == scene::kLessons || here == scene::kVault || here == scene::kMap) {
    loader.ChangeScene(scene::kMain);
  } else if (here == scene::kGuildMaster) {
    PassToMenu({kGuildMaster});
  } else if (here == scene::kHideout) {
    if (!PassToMenu({kContractHighscore, kUsername})) loader.ChangeScene(scene::kMain);
  } else if (here == scene::kMain) {
    if (!PassToMenu({kSettings, kDailyResult, kUsername, kLogin, kCrossPromo})) Device::Current().Quit();
  } else if (here == scene::kGame) {
    if (!PassToMenu({kPause, kResult})) Table().uiController->Pause();
  }
}

}  // namespace bw
