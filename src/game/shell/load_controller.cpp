#include "game/shell/load_controller.h"

#include "engine/graphics/textures.h"
#include "engine/platform/preference_store.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/texture_manager.h"

namespace bw {

Routine LoadController::CoLoad() {
  if (!TextureManager::Instance->clips.empty()) {
    TextureManager::Instance->Clean();
    co_await Seconds{0.1f};
    ReleaseUnusedTextures();
    co_await Seconds{0.1f};
  }
  LoadManager::Instance->LoadSceneWithoutOverlay(Prefs().GetString(pref::kSceneToLoad));
}

// By now a frame has been drawn with nothing but the overlay, so the last scene's backdrops count as unused too.
void LoadController::OnDestroy() {
  ReleaseUnusedTextures();
  ReturnFreedMemory();
}

void BuildLoadScene(GameObject& root) { root.Add<LoadController>(); }

}  // namespace bw
