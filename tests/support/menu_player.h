#pragma once

#include "game/shell/main_screen.h"
#include "support/driver.h"

namespace bw {

// Finds its way through the menus by gestures. Each action first waits for its scene, and throws when it cannot be
// done.
class MenuPlayer {
 public:
  explicit MenuPlayer(Driver& game) : game_(game) {}

  // Taps the title away if that is showing, swipes to the screen, and presses the button there.
  void PressOnMainMenu(MainScreen screen, const std::string& handler);
  // Pulls the castle into view on the map, and enters it.
  void PlayCastle(int castle);
  // Steps along the hideout's board.
  void ShowContract(int slot);
  // Answers the menu that asks for one.
  void GiveName(const std::string& name);

 private:
  Driver& game_;
};

}  // namespace bw
