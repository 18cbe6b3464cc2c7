#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/shell/load_manager.h"

namespace bw {

// Makes a button lead to a fixed scene.
class backButtonController : public Component {
 public:
  backButtonController(Button& target, std::string scene) : sceneToOpen(std::move(scene)), button(target) {}

  std::string sceneToOpen;
  Ref<Button> button;

  void Back() { LoadManager::Instance->ChangeScene(sceneToOpen); }

 private:
  void Awake() override { button->Bind("Back", *this, &backButtonController::Back); }
};

}  // namespace bw
