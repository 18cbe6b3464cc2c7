#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class ContractsMenuController;
class Text;

// What the panel offers of an unlocked contract: to play it, and to equip its thief.
class ContractsPlayUIController : public Component {
 public:
  Ref<Text> timeLeftText;
  Ref<Button> playButton, equipmentButton;
  Ref<ContractsMenuController> contractsMenuController;

  // A player who is not on the lists yet is asked for a name first.
  void Play();

 private:
  void Start() override;
  void Equipment();
  void LeaveFor(const char* sceneName);
  Routine CoLoadUsernameMenu();
};

}  // namespace bw
