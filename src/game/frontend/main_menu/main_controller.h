#pragma once

#include "engine/core/game_object.h"
#include "game/shell/main_screen.h"

namespace bw {

class Button;
class MenuScrollController;
class Text;

// The main menu's buttons, which unlock with the heists won, and its music.
class MainController : public Component {
 public:
  static constexpr int kWinsForDaily = 10;
  static constexpr int kWinsForHideout = 20;

  Ref<Button> settingsButton, GPloginButton, mapButton, lessonsButton, dailyButton, guildmasterButton, hideoutButton;
  Ref<Text> mapText, lessonsText, dailyText, guildmasterText, hideoutButtonText;
  Ref<Text> dailyLockedText, hideoutLockedText;
  Ref<GameObject> dailyLockedIcon, hideoutLockedIcon;
  Ref<GameObject> goblinAnim1, goblinAnim2, dailyPost;
  Ref<MenuScrollController> menuScrollController;
  // The parent of its menus, at the centre of the screen.
  Ref<GameObject> anchor;
  Ref<GameObject> settingsMenu, gpLoginMenu;

  // Once today's daily heist has been started, its button offers the scores instead.
  void CheckHighscoreButton();

 private:
  void Awake() override;
  void Start() override;

  void SetUpButtons();
  void SetUpDaily(int wins);
  void SetUpHideout(int wins);
  void OfferOnlyTheTutorial();

  void Settings();
  void GPLogin();
  void Map();
  void Lessons();
  void Tutorial();
  void Daily();
  void Guildmaster();
  void Hideout();
  static void Leave(MainScreen comeBackTo, const char* sceneName);
};

void BuildMainScene(GameObject& root);

}  // namespace bw
