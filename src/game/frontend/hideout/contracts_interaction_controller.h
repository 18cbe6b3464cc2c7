#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class ContractsMenuController;

// The arrows that step through the slots. Their handlers are named for the way that the strip slides.
class ContractsInteractionController : public Component {
 public:
  Ref<ContractsMenuController> contractsMenuController;
  Ref<Button> buttonRight, buttonLeft;

  // Leaves only those that lead somewhere.
  void ShowArrows();

 private:
  void Start() override;
  int ShownSlot() const;
  void Step(int by);
};

}  // namespace bw
