#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class PauseMenuController;
class Sprite;
class Text;

// The heist table's display: pause button, deck counter, multiplier and lesson title. It also fits the table to the
// screen and dresses it for the game mode.
class UIController : public Component {
 public:
  Ref<Button> pauseButton;
  // Its local y while no pause menu is open.
  float pauseButtonY = 0;
  Ref<Text> deckText, multiplierText, tutorialText;
  Ref<GameObject> deckIcon, multiplierIcon;
  Ref<PauseMenuController> pauseMenuController;
  Ref<GameObject> cardSlotsAnchor, cardAnchor, tableBgAnchor;
  Ref<GameObject> arm, inventory;
  Ref<Sprite> tableIcon, tableDecoL, tableDecoR, tableDecoT;

  // Opens the pause menu when that is allowed.
  void Pause();
  // A negative count shows the deck's size.
  void UpdateDeckDisplay(int count);
  void UpdateMultiplierUI();
  // For the current game mode.
  void DressTable();

 private:
  void Awake() override;

  void FitToScreen();
  void FitToTallScreen();
};

}  // namespace bw
