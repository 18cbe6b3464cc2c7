/*
 * Sends text command lines to a game and checks the JSON that comes back, then drives the game
 * directly to see which preferences outlive a run and what a damaged profile shows. The command
 * lines go through one helper that parses the reply, so a reply that is not JSON throws and fails
 * the test.
 */
#include "support/commands.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/game_test.h"

namespace bw {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Commands : public GameTest {
 protected:
  json Run(const std::string& line) { return json::parse(RunCommand(*game, line)); }
};

TEST_F(Commands, PreferencesKeepTheirTypes) {
  for (const json& value : {json(true), json(7), json(0.5), json("two words")}) {
    EXPECT_EQ(Run("set key " + value.dump()), json({{"ok", true}}));
    // Compares the dumped text because nlohmann's equality treats 7 and 7.0 as the same number and
    // would hide a changed type.
    EXPECT_EQ(Run("get key")["value"].dump(), value.dump());
  }
  EXPECT_TRUE(Run("get absent").at("value").is_null());
}

TEST_F(Commands, AWrongLineIsAnsweredAndHarmsNothing) {
  EXPECT_THAT(Run("wait 1").value("error", ""), HasSubstr("not started"));
  Run("start");
  // The second start is itself a wrong line here, as the game already runs.
  for (const char* line : {"start", "fly", "tap 1", "wait -1", "set key {", "press Nothing", "scene Nowhere"}) {
    EXPECT_EQ(Run(line)["ok"], false) << line;
  }
  EXPECT_EQ(Run("state")["scene"], "SplashScene");
}

TEST_F(Commands, PressReachesAButtonThatStateLists) {
  Run("set gameActive true");
  Run("start");
  Run("wait 3");
  EXPECT_THAT(Run("state")["buttons"].dump(), HasSubstr("LoadGame"));
  EXPECT_EQ(Run("press Close")["ok"], true);
  EXPECT_EQ(Run("get gameActive")["value"], false);
}

TEST_F(Commands, AKilledRunKeepsOnlyWhatItSaved) {
  game->Start();
  Prefs().SetInt("saved", 1);
  Prefs().Save();
  game->Step();
  Prefs().SetInt("unsaved", 1);
  game->Relaunch(Driver::Exit::Killed);
  EXPECT_TRUE(Prefs().HasKey("saved"));
  EXPECT_FALSE(Prefs().HasKey("unsaved"));

  // The key that the kill lost is set again, and this time a normal quit keeps it without a call
  // to Save.
  Prefs().SetInt("unsaved", 1);
  game->Relaunch(Driver::Exit::Quit);
  EXPECT_TRUE(Prefs().HasKey("unsaved"));
}

TEST_F(Commands, ThePlayerIsToldOfADamagedProfile) {
  const TempFolder folder;
  std::ofstream(folder.path() / "preferences.db") << std::string(5000, 'x');
  NewProfile({.game = {.dataDir = folder.path()}});
  game->Start();
  game->PressWhenReady("AlertOk");
  game->Wait(1);
  EXPECT_FALSE(Driver::FindButton("AlertOk"));
  // Moves the game to another profile before the folder goes at the end of the scope.
  NewProfile();
}

}  // namespace
}  // namespace bw
