/*
 * Plays the main menu and the castle map through the screen, with taps, drags, the wheel and the
 * back key, and checks buttons, texts, sounds and stored settings. Most tests call Open first,
 * which writes the tutorial flag, the wins and the screen to show before it enters the main scene;
 * the two about a new player start the game untouched instead. Waits between gestures matter,
 * because scrolls and menus move over time and some checks aim at the middle of such a movement.
 */
#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/platform/device.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "support/game_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

class MainMenu : public GameTest {
 protected:
  // With the tutorial done.
  void Open(MainScreen screen, int wins = 0) {
    // Steps out of the main scene first, so that a second Open within one test enters it again and
    // the menu is built from the new values.
    game->GoToScene("MapScene");
    Prefs().SetBool("tutorialDone", true);
    Prefs().SetInt("totalWins", wins);
    RememberMainScreen(screen);
    game->GoToScene("MainScene");
  }

  // The handler is any button of the settings menu, a switch as well as a submenu; the closing
  // wait lets whatever it opened come to rest.
  void OpenFromSettings(const std::string& handler) {
    game->PressWhenReady("Settings");
    game->PressWhenReady(handler);
    game->Wait(2.5);
  }

  static float ScreenShown() {
    // One screen is 2272 units of scroll, so a resting menu gives a whole number: 4544 / 2272 = 2.
    // The title lies above the first screen, at -1.
    return FindObject("MainController")->Get<MenuScrollController>()->content->localPosition.y / 2272;
  }

  static std::vector<std::string> Handlers() {
    std::vector<std::string> handlers;
    for (const ScreenButton& button : Driver::Buttons()) handlers.push_back(button.handler);
    return handlers;
  }
};

TEST_F(MainMenu, ANewPlayerGetsFromTheTitleToTheTutorial) {
  game->Start();
  game->WaitForScene("MainScene");
  EXPECT_EQ(ScreenShown(), -1);
  game->Tap({360, 640});
  game->Wait(3);
  EXPECT_EQ(ScreenShown(), 0);
  EXPECT_TRUE(Audio().IsPlaying("sleep") && Audio().IsPlaying("atmo2"));
  EXPECT_FALSE(Audio().IsPlaying("atmoNight"));
  // Until the tutorial has been entered the settings are out of reach too.
  EXPECT_THAT(Handlers(), Not(Contains("Settings")));

  game->Drag({360, 1000}, {360, 500});
  game->Wait(3);
  EXPECT_FALSE(Audio().IsPlaying("sleep"));
  EXPECT_THAT(Handlers(), ElementsAre("Tutorial"));
  game->Press("Tutorial");
  game->WaitForScene("GameScene");
  EXPECT_EQ(Prefs().GetString("gameMode"), "tutorial");
  // The flag is already set on arrival in the tutorial, not at its end.
  EXPECT_TRUE(Prefs().GetBool("tutorialDone"));
}

// Before the first lesson the only button is Play; every other sign says so when it is tapped.
TEST_F(MainMenu, ANewPlayersTapOnALockedSignIsAnswered) {
  game->Start();
  game->WaitForScene("MainScene");
  game->Tap({360, 640});
  game->Wait(3);
  const std::string hint = Translate("main.locked");
  const struct {
    const char* name;
    float screen;
    Vec2 tap;
  } signs[] = {{"the lessons", 1, {180, 880}},
               {"the daily heist", 1, {540, 880}},
               {"the guild", 2, {360, 640}},
               {"the hideout", 3, {360, 640}}};
  for (const auto& [name, screen, tap] : signs) {
    // Taps the arrow until the sign's screen is reached. It can only go down, so the signs must be
    // listed by rising screen; the second one needs no tap, as it shares screen 1 with the first.
    while (ScreenShown() < screen) {
      game->Tap({360, 1170});
      game->Wait(2);
    }
    EXPECT_THAT(Driver::Texts(), Not(Contains(hint))) << name;
    // Without this the door sound of the previous sign would satisfy the check.
    Audio().ClearPlayed();
    game->Tap(tap);
    game->Wait(0.5);
    EXPECT_THAT(Driver::Texts(), Contains(hint)) << name;
    EXPECT_THAT(Audio().played(), Contains("DoorClosed")) << name;
    game->Wait(3);
    EXPECT_THAT(Driver::Texts(), Not(Contains(hint))) << name;
    EXPECT_EQ(scenes::ActiveName(), "MainScene") << name;
  }
  // Tapped again as it fades, it answers afresh.
  game->Tap(signs[3].tap);
  // The hint is gone 3 s after a tap, so at 2.6 s it is still fading. The check comes 3.6 s after
  // the first tap, when only the second one can be keeping the text up.
  game->Wait(2.6);
  game->Tap(signs[3].tap);
  game->Wait(1);
  EXPECT_THAT(Driver::Texts(), Contains(hint));

  // Open marks the tutorial as done, so the same tap now enters the guild and gives no hint.
  Open(MainScreen::GuildMaster);
  game->Tap({360, 640});
  EXPECT_THAT(Driver::Texts(), Not(Contains(hint)));
  game->WaitForScene("GuildMasterScene");
}

TEST_F(MainMenu, EveryScrollEndsOnAWholeScreen) {
  Open(MainScreen::Map);
  // The moves form a chain, each starting where the last one ended: 0, 1, 2, 3, 3, 2, 3, 0.
  // Reordering them changes the expected screens.
  const struct {
    const char* name;
    std::function<void()> gesture;
    float screen;
  } moves[] = {
      {"a slow pull short of halfway", [&] { game->Drag({360, 1000}, {360, 500}, 4); }, 1},
      {"a slow pull past halfway", [&] { game->Drag({360, 1100}, {360, 400}, 4); }, 2},
      {"a flick that starts on a button", [&] { game->Drag({360, 950}, {360, 650}, 0.2); }, 3},
      {"a flick past the end", [&] { game->Drag({360, 1200}, {360, 100}, 0.2); }, 3},
      {"the wheel", [&] { game->Wheel({360, 640}, 1); }, 2},
      {"a tap on the arrow", [&] { game->Tap({360, 1170}); }, 3},
      {"a hard flick up", [&] { game->Drag({360, 100}, {360, 1200}, 0.1); }, 0},
  };
  for (const auto& move : moves) {
    move.gesture();
    game->Wait(4);
    // Stops the test here, since a flick that pressed the button under it would leave the scene
    // and make the later moves meaningless.
    ASSERT_EQ(scenes::ActiveName(), "MainScene") << move.name;
    EXPECT_EQ(ScreenShown(), move.screen) << move.name;
  }
}

TEST_F(MainMenu, WinsUnlockTheDailyHeistAndTheHideout) {
  // The daily heist opens at 10 wins and the hideout at 20, so 9 and 19 are the last locked
  // counts; a locked sign shows its progress and has no handler.
  Open(MainScreen::Map, 9);
  EXPECT_THAT(Driver::Texts(), Contains("9/10"));
  EXPECT_THAT(Handlers(), UnorderedElementsAre("Map", "Lessons"));
  Open(MainScreen::Vault, 19);
  EXPECT_THAT(Driver::Texts(), Contains("19/20"));
  EXPECT_THAT(Handlers(), ElementsAre());
  Open(MainScreen::Vault, 20);
  EXPECT_THAT(Handlers(), ElementsAre("Hideout"));

  // The first time lets the daily heist be played, the later one offers its scores instead, and
  // text that is no time at all acts like the first. Ten wins are needed, or the sign would show
  // its count.
  for (const auto& [stored, caption] : {std::pair{"2026-12-15 12:00:00", "Daily Heist"},
                                        {"2026-12-17 12:00:00", "Today’s Scores"},
                                        {"soon", "Daily Heist"}}) {
    Prefs().SetString("fixedDailyTime", stored);
    Open(MainScreen::Map, 10);
    EXPECT_THAT(Driver::Texts(), Contains(caption)) << stored;
  }
}

TEST_F(MainMenu, AMenuComesDownWhateverIsTouchedAndClosesOnce) {
  Open(MainScreen::Start);
  game->Press("Settings");
  // The drag begins while the menu is still coming down. It must neither scroll the screens behind
  // nor stop the menu.
  game->Drag({60, 1200}, {60, 300}, 0.2);
  game->Wait(2.5);
  EXPECT_EQ(ScreenShown(), 0);
  EXPECT_THAT(Handlers(),
              UnorderedElementsAre("Close", "ToggleSound", "ToggleMusic", "ToggleStatic", "Statistics", "Language"));

  game->Back();
  game->Wait(0.3);
  // This second press lands while the menu is closing. It must not count as a press on the bare
  // main screen, which would ask to quit, as the last press of the test does.
  game->Back();
  game->Wait(0.25);
  EXPECT_EQ(FindObject("SettingsMenu"), nullptr);
  EXPECT_THAT(Handlers(), Contains("Settings"));
  EXPECT_FALSE(Device::Current().wantsToQuit());
  game->Back();
  EXPECT_TRUE(Device::Current().wantsToQuit());
}

TEST_F(MainMenu, SwitchesTakeEffectAtOnceAndLast) {
  Open(MainScreen::Start);
  game->Press("Settings");
  for (const char* toggle : {"ToggleSound", "ToggleMusic", "ToggleStatic"}) game->PressWhenReady(toggle);
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"Sound: Off", "Music: Off", "Card Animation: Off"}));
  EXPECT_TRUE(Audio().IsMuted(AudioCategory::Sound) && Audio().IsMuted(AudioCategory::Music));
  EXPECT_EQ(Device::Current().targetFrameRate, 30);

  // A kill gives the game no orderly exit, so the switches survive only if they were stored when
  // pressed.
  game->Relaunch(Driver::Exit::Killed);
  Open(MainScreen::Start);
  EXPECT_TRUE(Prefs().GetBool("staticMode"));
  EXPECT_FALSE(Audio().IsPlaying("theme"));
  // Switching the music back on has to start the theme in the running scene, without another
  // visit.
  OpenFromSettings("ToggleMusic");
  EXPECT_TRUE(Audio().IsPlaying("theme") && Audio().IsPlaying("atmo2"));
}

TEST_F(MainMenu, ALanguageCountsOnlyOnceItIsConfirmed) {
  Open(MainScreen::Start);
  const std::string before = Prefs().GetString("language");
  // Turns the world position of the Spanish entry into a screen point, so that the taps land on
  // it.
  const Vec2 spanish = MainCamera().WorldToScreen({0, 150, 0});
  OpenFromSettings("Language");
  game->Tap(spanish);
  // Closing drops the choice; only Confirm writes it to the prefs and redraws the captions.
  game->Press("Close");
  EXPECT_EQ(Prefs().GetString("language"), before);

  OpenFromSettings("Language");
  game->Tap(spanish);
  game->Press("Confirm");
  game->Wait(1);
  EXPECT_EQ(Prefs().GetString("language"), "Spanish");
  EXPECT_THAT(Driver::Texts(), Contains("Mapa"));
  EXPECT_FALSE(Audio().IsPlaying("sleep"));
}

TEST_F(MainMenu, StatisticsRoundHalvesToEvenAndScrollToTheTotals) {
  Open(MainScreen::Start);
  // Each row holds an id, then heists, won and lost. The rates show the rounding: 1 of 8 is 12.5
  // and gives 12, 3 of 8 is 37.5 and gives 38, 2 of 3 gives 67.
  StatisticsManager::Instance->statistics = {{{1, 8, 1, 7}, {-1, 8, 3, 5}, {-2, 3, 2, 1}, {0, 1, 0, 1}}, 5, 321};
  OpenFromSettings("Statistics");
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"Castle Wolfskull", "Heists 8 / Won 1 / Lost 7", "Success rate: 12%",
                                             "Daily Heist", "Success rate: 38%", "Contracts", "Success rate: 67%"}));
  EXPECT_THAT(Handlers(), ElementsAre("Close"));
  // The totals, 5 chests and 321 gold, are looked for after this scroll.
  game->Drag({360, 900}, {360, 500});
  game->Wait(2);
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"Chests opened: 5", "Gold stolen: 321"}));
}

TEST_F(MainMenu, TheMapLeadsIntoAnUnlockedCastleAndRemembersItsPlace) {
  Open(MainScreen::Map);
  Heists& heists = HeistDataManager::Instance->heists;
  // Changed before the map is entered, so that the map is built with this castle open.
  heists.heist[3].isUnlocked = true;
  heists.heist[3].highscore = 77;
  game->Press("Map");
  game->WaitForScene("MapScene");
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"Black Manor", "0/7"}));
  EXPECT_THAT(Handlers(), UnorderedElementsAre("Back", "Play", "Highscores"));

  game->Press("Highscores");
  game->PressWhenReady("Close");
  game->Wait(1);
  // Swipes on to the castle unlocked above; leaving and coming back must show it again, where the
  // first visit opened on Black Manor.
  for (int swipe = 0; swipe < 3; ++swipe) game->Drag({360, 200}, {360, 1100});
  game->Wait(2);
  game->Press("Back");
  game->PressWhenReady("Map");
  game->WaitForScene("MapScene");
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"Castle Redeye", "Most gold: 77"}));

  // A mode left over from a daily heist, which Play has to overwrite with the normal one.
  Prefs().SetString("gameMode", "daily");
  game->Press("Play");
  // Pressed while the heist is already loading; the launch must go through all the same.
  game->Back();
  game->WaitForScene("GameScene");
  EXPECT_EQ(HeistDataManager::Instance->currentHeistID, 3);
  EXPECT_EQ(Prefs().GetString("gameMode"), "normal");
}

TEST_F(MainMenu, TheBackKeyLeavesTheMapAndPausesAHeist) {
  game->GoToScene("MapScene");
  game->Back();
  game->WaitForScene("MainScene");

  game->GoToScene("GameScene");
  game->Wait(10);
  game->Back();
  game->Wait(2);
  EXPECT_NE(FindObject("PauseMenu"), nullptr);
  game->Back();
  game->Wait(2);
  EXPECT_EQ(FindObject("PauseMenu"), nullptr);
}

}  // namespace
}  // namespace bw
