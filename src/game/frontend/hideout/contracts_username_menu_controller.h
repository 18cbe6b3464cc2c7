#pragma once

#include "game/frontend/hideout/contracts_play_ui_controller.h"
#include "game/online/menus/username_prompt.h"

namespace bw {

// Asks for a name before the first contract is played.
class ContractsUsernameMenuController : public UsernamePrompt {
 public:
  void Setup(ContractsPlayUIController& play) {
    onNamed.Connect(play, [&play] { play.Play(); });
    Open();
  }
};

inline void BuildContractsUsernameMenu(GameObject& root) {
  BuildUsernamePrompt(root.Add<ContractsUsernameMenuController>(), "contract.username");
}

}  // namespace bw
