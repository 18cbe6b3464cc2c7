/*
 * Opens the pause menu during staged or freshly entered heists and checks what closing,
 * restarting, quitting and the music switch leave behind. HeistPlayer sets up and taps the board
 * while the driver presses the menu's buttons, and the results are read from the table, the stored
 * preferences and the audio. The opening is waited out before a test acts on the menu, except
 * where presses during an animation are the point.
 */
#include "engine/audio/audio.h"
#include "game/heist/heist_music.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/heist_player.h"

namespace bw {
namespace {

class PauseMenuTest : public GameTest {
 protected:
  HeistPlayer player() { return HeistPlayer(*game); }
  void Open() {
    game->PressWhenReady("Pause");
    game->Wait(1.5);
  }
  // Sums over all heists, so a loss booked under the wrong one still counts.
  static int Losses() {
    int losses = 0;
    for (const StatisticHeistData& heist : StatisticsManager::Instance->statistics.heistData) losses += heist.loss;
    return losses;
  }
};

TEST_F(PauseMenuTest, HoldsTheBoardAndGivesItBackAsItWas) {
  player().Stage({.board = ". . . / . @ . / . . ."});
  player().Tap("1");
  const Vec2 button = Driver::FindButton("Pause")->position;
  Open();
  game->Tap(Driver::ScreenPosition(CardAt(2)));
  // The second press falls into the close, and the last two into the opening.
  for (int press = 0; press < 2; ++press) game->Back();
  game->Wait(0.5);
  for (int press = 0; press < 2; ++press) game->Back();
  game->Wait(2);
  // Only card 1 is on the path, so the tap on card 2 did not get through the open menu.
  EXPECT_EQ(Table().selectedCards.size(), 1);
  EXPECT_EQ(Driver::FindButton("Pause")->position, button);
  player().Tap("2");
  EXPECT_EQ(Table().selectedCards.size(), 2);
}

TEST_F(PauseMenuTest, LeavesFlagsThatChangedMeanwhileAlone) {
  player().Enter();
  Open();
  // Both flags change while the menu is open. Closing must end the pause without writing back the
  // values they had before it.
  Table().canTap = false;
  Table().tutorialController->tapBlocked = true;
  game->Press("Close");
  game->Wait(1);
  EXPECT_FALSE(Table().isPaused || Table().canTap);
  EXPECT_TRUE(Table().tutorialController->tapBlocked);
}

TEST_F(PauseMenuTest, RestartsOnceAndKeepsInputClosedUntilTheNewDeal) {
  player().Stage({.board = ". . . / . @ . / . . .", .gold = 9});
  player().Tap("12");
  Open();
  const Vec2 restart = Driver::FindButton("Restart")->position;
  Audio().ClearPlayed();
  // Both taps go by the position read beforehand, so the second needs no button to be found after
  // the first has begun the restart.
  game->Tap(restart);
  game->Tap(restart);
  game->Back();
  // The old heist's record is gone at once, and a new one exists only after the new deal, so a
  // kill in between cannot bring the old heist back.
  EXPECT_FALSE(Prefs().GetBool(pref::HasGameState(GameMode::Normal, 0)));
  player().AwaitTurn();
  // The log was cleared just before the taps, so one sound means one restart for two taps and a
  // back press.
  EXPECT_EQ(std::ranges::count(Audio().played(), "playerDead"), 1);
  EXPECT_EQ(Table().gold, 0);
  EXPECT_EQ(Table().cards.ByColumn().size(), kCellCount);
  EXPECT_TRUE(Prefs().GetBool(pref::HasGameState(GameMode::Normal, 0)));
}

TEST_F(PauseMenuTest, IsLaidOutForTheModeAtEachOpening) {
  player().Enter();
  for (const GameMode mode : {GameMode::Tutorial, GameMode::Normal, GameMode::Daily}) {
    SetGameMode(mode);
    Open();
    EXPECT_EQ(Driver::FindButton("Restart").has_value(), mode == GameMode::Normal);
    EXPECT_TRUE(Driver::FindButton("Quit"));
    game->Press("Close");
  }
}

TEST_F(PauseMenuTest, QuitCountsOneLossAndLeadsBackToWhereTheHeistBegan) {
  const std::vector<std::tuple<HeistChoice, bool, std::string>> cases = {
      {{.loadout = "1,2"}, false, scene::kMain},
      {{.loadout = "1,2"}, true, scene::kMap},
      {{.mode = GameMode::Daily}, true, scene::kMain},
      {{.mode = GameMode::Contract, .thief = ContractThief::DoubleGold}, true, scene::kHideout},
  };
  for (const auto& [choice, hasPlayedBefore, target] : cases) {
    NewProfile();
    player().Enter(choice);
    Prefs().SetBool(pref::kFirstGameDone, hasPlayedBefore);
    Open();
    game->Press("Quit");
    // Leaving has begun, so this press must neither change the target scene nor book a second
    // loss.
    game->Back();
    EXPECT_EQ(Prefs().GetString(pref::kSceneToLoad), target);
    EXPECT_EQ(Losses(), 1);
    // Quitting the very first game also resets the loadout from "1,2" to "0"; later quits leave it
    // alone.
    EXPECT_EQ(Prefs().GetString(pref::kSelectedEquipmentCards) == "0", !hasPlayedBefore);
    EXPECT_FALSE(Prefs().GetBool(pref::kGameActive) || Prefs().GetBool(pref::HasGameState(GameMode::Normal, 0)));
  }
}

TEST_F(PauseMenuTest, SwitchingTheMusicOnStartsOneThemeOnly) {
  Prefs().SetBool(pref::kFirstRunDone, true);
  player().Enter();
  Open();
  game->Press("ToggleMusic");
  EXPECT_TRUE(Prefs().GetBool(pref::kMusic) && Audio().IsPlaying("gameTheme"));

  // With the exit theme in place of the game theme, muting and unmuting must not start the game
  // theme on top of it.
  heist_music::StopTheme(0);
  heist_music::PlayExitTheme();
  game->Press("ToggleMusic");
  EXPECT_TRUE(Audio().IsMuted(AudioCategory::Music));
  game->Press("ToggleMusic");
  EXPECT_FALSE(Audio().IsPlaying("gameTheme"));
}

}  // namespace
}  // namespace bw
