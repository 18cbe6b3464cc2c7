#pragma once

#include <string>

#include "engine/core/single_instance.h"

namespace bw {

class LoadOverlayController;

// Changes scenes behind a black overlay. The new scene's controller takes the overlay away once it has set itself up.
class LoadManager : public Component, public SingleInstance<LoadManager> {
 public:
  static constexpr int kOverlayOrder = 250;

  Ref<LoadOverlayController> overlay;
  // False while the overlay fades in; requests are dropped then.
  bool canLoad = true;

  // The usual change: stores `target` as the scene to load and goes there by way of the load scene. A dropped request
  // changes nothing and answers false.
  bool ChangeScene(const std::string& target, int order = kOverlayOrder);
  // Straight to `sceneName`, behind the overlay.
  void LoadScene(std::string sceneName, int order = kOverlayOrder);
  void LoadSceneWithoutOverlay(std::string sceneName);

  // Starts CoHideLoadOverlay.
  void HideLoadOverlay(int order = kOverlayOrder);
  Routine CoHideLoadOverlay(int order);

  const std::string& GetCurrentScene() const;

 private:
  void Start() override { RegisterForApp(); }
  Routine CoDisplayLoadOverlay(std::string sceneName, int order);
};

// The loader with its overlay.
void BuildLoadManager(GameObject& root);

}  // namespace bw
