#pragma once

#include "game/shell/menu/rope_menu.h"

namespace bw {

// Switches sound, music and still cards, and leads on to the statistics and the languages.
class SettingsMenuController : public RopeMenu {
 public:
  Ref<Button> soundButton, musicButton, staticButton, statisticsButton, languageButton;
  Ref<Text> soundText, musicText, staticText;

 private:
  void Awake() override;
  void OnClosing() override;

  void ToggleSound();
  void ToggleMusic();
  void ToggleStatic();
  void Statistics();
  void Language();
  void UpdateCaptions();
  void GiveWayTo(const Template& menu);
};

void BuildSettingsMenu(GameObject& root);

}  // namespace bw
