/*
 * Follows the game from its launch through the intro to the main menu or a resumed heist, and
 * checks what it stores and applies on the way. Values put into Prefs before a start stand for
 * what an earlier run left behind; after it, the tests read Prefs, the device, the audio and the
 * active scene to see what was kept, replaced or put to use. Relaunching shows what outlives a
 * run, and a relaunch after a kill shows what was stored without an orderly exit. The last tests
 * call the load manager directly and time requests against its fades.
 */
#include <set>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/device.h"
#include "engine/platform/terms.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/load_manager.h"
#include "support/game_test.h"

namespace bw {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, WritesItsDefaultsOnceAndAppliesTheSettingsEveryTime) {
  game->Start();
  EXPECT_TRUE(Prefs().GetBool("sound") && Prefs().GetBool("music"));
  EXPECT_TRUE(Prefs().GetBool("highscoreSynchedForHeistWithID3"));
  EXPECT_EQ(Prefs().GetString("heistsComplete"), "0,0,0,0,0");
  // The fallback is true, so this passes only if false has really been written; a missing key
  // would fail.
  EXPECT_FALSE(Prefs().GetBool("tutorialDone", true));
  EXPECT_EQ(Device::Current().targetFrameRate, 60);

  // These differ from the defaults on purpose. The relaunch has to leave the sound setting, the
  // heist list and the daily time alone, but clears contractEquipment and writes its own version
  // over the old one.
  Prefs().SetBool("sound", false);
  Prefs().SetBool("energySave", true);
  Prefs().SetBool("contractEquipment", true);
  Prefs().SetString("heistsComplete", "1,0,0,0,0");
  Prefs().SetString("fixedDailyTime", "2026-12-17 09:00:00");
  Prefs().SetString("version", "0.9");
  game->Relaunch();

  EXPECT_TRUE(Audio().IsMuted(AudioCategory::Sound));
  EXPECT_FALSE(Audio().IsMuted(AudioCategory::Music));
  EXPECT_EQ(Device::Current().targetFrameRate, 30);
  EXPECT_FALSE(Prefs().GetBool("contractEquipment"));
  EXPECT_EQ(Prefs().GetString("heistsComplete"), "1,0,0,0,0");
  EXPECT_EQ(Prefs().GetString("fixedDailyTime"), "2026-12-17 09:00:00");
  EXPECT_EQ(Prefs().GetString("version"), "1.3");
}

TEST_F(StartUp, MigratesAnOlderProfileAndKeepsTheRest) {
  Prefs().SetBool("1.0", true);
  Prefs().SetBool("tutorialDone", true);
  // Two entries where the default has five, and below it a date in another form than the one kept
  // in the test above. Both give way to the defaults, while the tutorial flag beside them stays.
  Prefs().SetString("heistsComplete", "1,1");
  Prefs().SetString("fixedDailyTime", "17.12.2016");
  game->Start();
  EXPECT_EQ(Prefs().GetString("heistsComplete"), "0,0,0,0,0");
  EXPECT_EQ(Prefs().GetString("fixedDailyTime"), "");
  EXPECT_TRUE(Prefs().GetBool("tutorialDone"));
}

TEST_F(StartUp, TakesTheDevicesLanguageOnTheFirstStartOnly) {
  const ScopedVariable first("LANGUAGE", "ja_JP");
  game->Start();
  const ScopedVariable later("LANGUAGE", "de_DE");
  // After a kill the language can only come from what the first run had already stored, and the
  // changed variable must not win over it.
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_EQ(Prefs().GetString("language"), "Japanese");
  EXPECT_EQ(Terms::Current().language().name, "Japanese");
}

TEST_F(StartUp, TakesAStoredLanguageOnlyByItsExactName) {
  // "german" differs from a known name only in its first letter's case, and still counts as
  // unknown. The fallback is also written back, so the setting and the language in use agree.
  for (const auto& [stored, used] : {std::pair{"Russian", "Russian"}, {"german", "English"}, {"French", "English"}}) {
    NewProfile();
    Prefs().SetString("language", stored);
    game->Start();
    EXPECT_EQ(Prefs().GetString("language"), used);
    EXPECT_EQ(Terms::Current().language().name, used);
  }
}

// An empty window shows black, or one colour, until its program draws.
TEST_F(StartUp, TheFirstFrameIsAlreadyAPictureOnEveryScreen) {
  constexpr std::uint32_t kBlack = 0xff000000;
  for (const auto& [width, height] : kScreenSizes) {
    SCOPED_TRACE(height);
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    game->Start();
    // No step or wait comes between the start and this picture, or a later frame could hide an
    // empty first one.
    const Bitmap first = Graphics::Current().Screenshot();
    std::set<std::uint32_t> colours(first.pixels.begin(), first.pixels.end());
    // One flat colour, or a few, would fill a window too, so the picture must have far more than
    // that.
    EXPECT_GT(colours.size(), 1000u);
    int blackRows = 0;
    // A single row of nothing but black fails the test, which catches a strip left unpainted at
    // the top or bottom of a tall screen.
    for (int y = 0; y < first.size.y; ++y) {
      const auto row = first.pixels.begin() + y * first.size.x;
      blackRows += std::all_of(row, row + first.size.x, [](std::uint32_t pixel) { return pixel == kBlack; });
    }
    EXPECT_EQ(blackRows, 0);
  }
}

TEST_F(StartUp, TheIntroLastsTwentySecondsOrThreeAfterTheFirstTouch) {
  game->Start();
  game->WaitForScene("IntroScene");
  game->Wait(19);
  EXPECT_EQ(scenes::ActiveName(), "IntroScene");
  EXPECT_TRUE(Audio().IsPlaying("theme") && Audio().IsPlaying("atmoNight"));
  game->Wait(1);
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
  // With the tutorial not done, the intro leaves the loadout unset. The second run, with it done,
  // stores "0" and marks the first game as done.
  EXPECT_FALSE(Prefs().HasKey("selectedEquipmentCards"));

  Prefs().SetBool("tutorialDone", true);
  game->Relaunch();
  // The first touch comes while the overlay is still fading; it must fade on.
  ASSERT_TRUE(game->WaitUntil([] { return scenes::ActiveName() == "IntroScene"; }));
  game->Tap({360, 640});
  game->Wait(2.5);
  // The second tap must neither cut the wait short nor start it again: 2.5 + 0.6 = 3.1 seconds
  // after the first tap, the three seconds are over.
  game->Tap({360, 640});
  EXPECT_EQ(scenes::ActiveName(), "IntroScene");
  game->Wait(0.6);
  EXPECT_EQ(scenes::ActiveName(), "MainScene");
  EXPECT_EQ(Prefs().GetString("selectedEquipmentCards"), "0");
  EXPECT_TRUE(Prefs().GetBool("firstGameDone"));
}

TEST_F(StartUp, TheIntroTellsANewcomerToTapUntilTheTouch) {
  using testing::Contains;
  using testing::Not;
  const std::string prompt = Translate("intro.tap");
  game->Start();
  game->WaitForScene("IntroScene");
  EXPECT_THAT(Driver::Texts(), Not(Contains(prompt)));
  game->Wait(4);
  EXPECT_THAT(Driver::Texts(), Contains(prompt));
  // Fourteen seconds in, the prompt must still be there, well before the intro ends by itself at
  // twenty.
  game->Wait(10);
  EXPECT_THAT(Driver::Texts(), Contains(prompt));
  game->Tap({360, 640});
  game->Wait(0.5);
  EXPECT_THAT(Driver::Texts(), Not(Contains(prompt)));
  EXPECT_EQ(scenes::ActiveName(), "IntroScene");
}

class ResumeMenu : public GameTest {
 protected:
  // Presses `first`, and at once the place of `second`.
  void Choose(const std::string& first, const std::string& second) {
    // The state's key ends in the game mode and the heist's ID, here "normal" and 2, so the values
    // below have to match it.
    Prefs().SetBool("gameActive", true);
    Prefs().SetBool("hasGameStatenormal2", true);
    Prefs().SetInt("lastHeistID", 2);
    Prefs().SetString("gameMode", "normal");
    game->Start();
    game->Wait(3);
    // The position is looked up before the first press, since the second tap has to land there
    // even if the menu no longer offers the button.
    const Vec2 other = Driver::FindButton(second).value().position;
    game->Press(first);
    game->Tap(other);
    ASSERT_TRUE(game->WaitUntil([] { return scenes::ActiveName() == "LoadScene"; }));
  }
};

TEST_F(ResumeMenu, ContinuesTheHeistWhateverIsPressedNext) {
  Choose("LoadGame", "Close");
  EXPECT_EQ(Prefs().GetString("sceneToLoad"), "GameScene");
  EXPECT_EQ(HeistDataManager::Instance->currentHeistID, 2);
  EXPECT_TRUE(Prefs().GetBool("hasGameStatenormal2"));
}

TEST_F(ResumeMenu, DiscardsTheHeistForGood) {
  Choose("Close", "LoadGame");
  game->WaitForScene("MainScene");
  // The kill comes once the main menu is reached, so the discarded state must be gone from the
  // stored settings by then.
  game->Relaunch(Driver::Exit::Killed);
  game->WaitForScene("IntroScene");
  EXPECT_FALSE(Prefs().GetBool("hasGameStatenormal2"));
}

using Loader = GameTest;

TEST_F(Loader, ADroppedRequestLeavesTheTargetAlone) {
  game->GoToScene("MainScene");
  EXPECT_TRUE(LoadManager::Instance->ChangeScene("MapScene"));
  game->Wait(0.2);
  // The first change is still under way after 0.2 seconds, so this one is refused, and the refusal
  // must not replace MapScene as the target.
  EXPECT_FALSE(LoadManager::Instance->ChangeScene("IntroScene"));
  game->Wait(1);
  EXPECT_EQ(scenes::ActiveName(), "MapScene");
}

TEST_F(Loader, AChangeDuringTheFadeOutKeepsItsOverlay) {
  game->GoToScene("MainScene");
  LoadManager::Instance->HideLoadOverlay();
  game->Wait(0.15);
  LoadManager::Instance->ChangeScene("MapScene");
  // By now 0.4 seconds have passed since the hiding began. The end of that fade must not take away
  // the overlay that the new change is using.
  game->Wait(0.25);
  EXPECT_NE(FindObject("LoadOverlay"), nullptr);
}

}  // namespace
}  // namespace bw
