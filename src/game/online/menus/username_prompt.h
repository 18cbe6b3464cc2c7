#pragma once

#include <string>

#include "engine/core/signal.h"
#include "game/shell/menu/rope_menu.h"

namespace bw {

class TextField;

// The base of the menus that ask for the player's name, once an ID has been fetched and stored for it. Closing one in
// any way but with a name cancels it, and forgets that ID.
class UsernamePrompt : public RopeMenu {
 public:
  Ref<TextField> textInput;
  Ref<Button> okButton, cancleButton;
  Ref<Text> descText, emptyText;
  bool usernameInputDone = false;

  // When the name is stored: whoever opened the menu goes on from here.
  Signal<> onNamed;

  // Does nothing while the field is empty.
  void SaveUserName();
  // Does nothing once the name is in, since the heist is loading by then.
  void Cancle();
  void OnBackKey() override { Cancle(); }

 protected:
  virtual void OnCancelled() {}
};

// Gives `menu` its whole look, and binds it. Its texts are the terms `termPrefix` + ".desc" and + ".input".
void BuildUsernamePrompt(UsernamePrompt& menu, const std::string& termPrefix);

}  // namespace bw
