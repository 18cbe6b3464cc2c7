/*
 * Drives the name entry menu by its button and the back key, over the main scene with an ID and a
 * fixed daily time already stored. Each test then checks whether the menu is gone and which of the
 * stored values are left.
 */
#include "game/online/menus/username_menu_controller.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"

namespace bw {
namespace {

class UsernameMenuTest : public GameTest {
 protected:
  UsernameMenuTest() {
    game->GoToScene(scene::kMain);
    Prefs().SetString(pref::kUserID, "77");
    Prefs().SetString(pref::kFixedDailyTime, "2026-12-17 12:00:00");
    menu = Instantiate<UsernameMenuController>(BuildUsernameMenu);
    menu->onNamed.Connect(*menu, [this] { ++timesNamed; });
    menu->Open();
  }

  Ref<UsernameMenuController> menu;
  int timesNamed = 0;
};

TEST_F(UsernameMenuTest, KeepsLettersAndDigitsAndCannotBeCancelledOnceTheNameIsIn) {
  // Nothing has been typed yet, so this press must neither name the player nor close the menu.
  game->PressWhenReady("SaveUserName");
  EXPECT_EQ(timesNamed, 0);
  game->Type("Mr. Smíth & 42");
  game->Press("SaveUserName");
  // The name is already in, so this must not count as a cancel, which would clear the ID and the
  // day.
  game->Back();
  game->Wait(1);
  EXPECT_FALSE(menu);
  EXPECT_EQ(timesNamed, 1);
  // The dot, the spaces, the ampersand and the accented letter drop out of the typed text.
  EXPECT_EQ(Prefs().GetString(pref::kUsername), "MrSmth42");
  EXPECT_EQ(Prefs().GetString(pref::kUserID), "77");
  EXPECT_NE(Prefs().GetString(pref::kFixedDailyTime), "");
}

TEST_F(UsernameMenuTest, TheBackKeyForgetsTheIDAndTheDay) {
  game->Wait(1);
  game->Type("Wren");
  game->Back();
  game->Wait(1);
  EXPECT_FALSE(menu);
  for (const char* key : {pref::kUsername, pref::kUserID, pref::kFixedDailyTime})
    EXPECT_EQ(Prefs().GetString(key), "") << key;
}

}  // namespace
}  // namespace bw
