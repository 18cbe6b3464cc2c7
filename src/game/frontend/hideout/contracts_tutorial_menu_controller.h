#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

// Explains contracts on the first visit to the hideout.
class ContractsTutorialMenuController : public RopeMenu {
 public:
  Ref<Button> okButton;
  Ref<Text> descText;

 private:
  void Start() override;
};

void BuildContractsTutorialMenu(GameObject& root);

}  // namespace bw
