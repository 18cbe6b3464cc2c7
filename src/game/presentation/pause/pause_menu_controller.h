#pragma once

#include "engine/core/game_object.h"
#include "game/shell/menu/back_key_target.h"

namespace bw {

class Button;
class Renderer;
class Text;

// The sheet of paper that a hand holds over a paused heist. While it is out, the table's `isPaused` is set; it leaves
// every other input flag alone.
class PauseMenuController : public Component, public BackKeyTarget {
 public:
  // Its template's sort orders count from 0 up to this one.
  static constexpr int kTopOrder = 8;

  Ref<GameObject> thumb;
  Ref<Renderer> shade;
  Ref<Button> closeButton, quitButton, restartButton, soundButton, musicButton;
  Ref<Text> soundText, musicText;

  // It opens once for each spawn. Of Close, Restart and Quit only the first counts.
  Routine CoToggleMenu(bool display);
  void Close() { StartRoutine(CoToggleMenu(false)); }
  void Restart();
  void Quit();
  void ToggleSound();
  void ToggleMusic();
  void OnBackKey() override { Close(); }

 private:
  void Awake() override;

  Routine CoOpen();
  Routine CoClose();
  void LayOut();
  void ToggleButtons(bool active);
  void UpdateSortingOrder();

  bool isOpen_ = false;
  int baseOrder_ = 0;
  Vec3 quitPosition_{0, 0, 0};
};

void BuildPauseMenu(GameObject& root);

}  // namespace bw
