#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

// The main menu's sign-in menu: one button that signs in or out. It drops in by itself.
class LoginMenuController : public RopeMenu {
 public:
  Ref<Button> GPButton;
  Ref<Text> GPButtonText, descText;

  // Labels and binds the button for the present state.
  void ToggleGPButton();
  void Login() { ToggleAndClose(); }
  void Logout() { ToggleAndClose(); }

 private:
  void Start() override;
  void ToggleAndClose();
};

void BuildLoginMenu(GameObject& root);

}  // namespace bw
