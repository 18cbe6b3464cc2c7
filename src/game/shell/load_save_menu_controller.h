#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

// Asks at launch whether to continue the castle heist that was left running. The first press decides.
class LoadSaveMenuController : public RopeMenu {
 public:
  Ref<Button> okButton;
  Ref<Text> okButtonText;
  Ref<Text> descText;

  void LoadGame();
  // Discards the heist.
  void Close() override;

 private:
  void Start() override;
  void OnClosed() override;
  void LeaveFor(const char* sceneName);
};

void BuildLoadSaveMenu(GameObject& root);

}  // namespace bw
