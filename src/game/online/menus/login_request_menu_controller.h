#pragma once

#include <string>

#include "game/shell/menu/rope_menu.h"

namespace bw {

// A prompt for the heist scene that asks whether to report one score to the current castle's leaderboard.
class LoginRequestMenuController : public RopeMenu {
 public:
  Ref<Button> GPButtonYes, GPButtonNo;
  // A packed score, in decimal.
  std::string scoreString;

  // On the heist's next free sort orders.
  void Display(std::string sS);
  void MoveToLayer(int layer);
  void Yes();
  // Also turns off the sign-in at launch.
  void No();
};

void BuildLoginRequestMenu(GameObject& root);

}  // namespace bw
