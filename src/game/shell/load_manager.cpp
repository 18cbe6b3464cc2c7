/*
 * Takes a scene change through the overlay's fade. ChangeScene stores the target and loads the
 * load scene, whose controller frees textures and goes on to the target without a second fade. The
 * new scene then calls HideLoadOverlay.
 */
#include "game/shell/load_manager.h"

#include "engine/core/scenes.h"
#include "engine/platform/preference_store.h"
#include "game/shell/load_overlay_controller.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {

bool LoadManager::ChangeScene(const std::string& target, int order) {
  // Tested before the target is stored, so that a dropped request cannot redirect the change under
  // way.
  if (!canLoad) return false;
  Prefs().SetString(pref::kSceneToLoad, target);
  LoadScene(scene::kLoad, order);
  return true;
}

void LoadManager::LoadScene(std::string sceneName, int order) {
  // The exchange claims the change at once, and a second call during the fade does nothing.
  if (std::exchange(canLoad, false)) StartRoutine(CoDisplayLoadOverlay(std::move(sceneName), order));
}

void LoadManager::LoadSceneWithoutOverlay(std::string sceneName) { scenes::LoadAsync(std::move(sceneName)); }

const std::string& LoadManager::GetCurrentScene() const { return scenes::ActiveName(); }

Routine LoadManager::CoDisplayLoadOverlay(std::string sceneName, int order) {
  overlay->FadeIn(order);
  // Loading starts only after the fade's full time, when the overlay hides the old scene.
  co_await Seconds{LoadOverlayController::kFadeSeconds};
  scenes::LoadAsync(sceneName);
  canLoad = true;
}

void LoadManager::HideLoadOverlay(int order) { StartRoutine(CoHideLoadOverlay(order)); }

Routine LoadManager::CoHideLoadOverlay(int order) {
  if (overlay) {
    overlay->FadeOut(order);
    co_await Seconds{LoadOverlayController::kFadeSeconds};
    // A change that has begun meanwhile needs the overlay.
    if (canLoad) overlay->gameObject().SetActive(false);
  }
  co_await NextFrame{};
}

void BuildLoadManager(GameObject& root) {
  GameObject& overlay = root.AddChild("LoadOverlay");
  BuildLoadOverlay(overlay);
  root.Add<LoadManager>().overlay = overlay.Get<LoadOverlayController>();
}

}  // namespace bw
