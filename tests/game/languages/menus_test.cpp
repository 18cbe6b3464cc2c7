// The legs of the tour that lead through the menus.
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/platform/database.h"
#include "engine/platform/files.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/scene_names.h"
#include "tour.h"

namespace bw {
namespace {

// The screen is stored while another scene is up, and the main scene then starts on it. Hence the
// detour by the lessons when the main scene is already active.
void OpenMainMenu(Driver& game, MainScreen screen) {
  if (scenes::ActiveName() == scene::kMain) game.GoToScene(scene::kLessons);
  RememberMainScreen(screen);
  game.GoToScene(scene::kMain);
}

}  // namespace

void Tour::SeeMainMenu() {
  // As a newcomer found it, before the first lesson.
  Prefs().SetBool(pref::kTutorialDone, false);
  OpenMainMenu(*game, MainScreen::Vault);
  game->Tap({MainCamera().screenWidth() / 2.0f, MainCamera().screenHeight() / 2.0f});
  Stop("main.locked");
  Prefs().SetBool(pref::kTutorialDone, true);

  // Both sides of the gate: without wins the vault and the map ask for more, and with 20 they
  // offer the hideout and the daily heist.
  for (const int wins : {0, 20}) {
    Prefs().SetInt(pref::kTotalWins, wins);
    OpenMainMenu(*game, MainScreen::Vault);
    Stop(wins == 0 ? "main.wins" : "button.hideout");
    OpenMainMenu(*game, MainScreen::Map);
    Stop(wins == 0 ? "main.wins" : "button.daily");
  }
  Peek("Lessons", "lesson.0", "Back");
  // "Back" leaves the lessons, so the main scene has to be up before the next step.
  game->WaitForScene(scene::kMain);
  OpenMainMenu(*game, MainScreen::GuildMaster);
  Stop("button.guildmaster");

  OpenMainMenu(*game, MainScreen::Start);
  Stop("settings.title");
  // Filled in before the page is opened, so that it has numbers to show.
  StatisticsManager::Instance->statistics = {{{2, 1200, 1000, 200}}, 1000, 123456};
  game->PressWhenReady("Settings");
  Stop("button.static.off");
  // The first round flips the three switches, which is when the "on" label can be read. The second
  // flips them back.
  for (int round = 0; round < 2; ++round) {
    for (const char* toggle : {"ToggleSound", "ToggleMusic", "ToggleStatic"}) game->PressWhenReady(toggle);
    if (round == 0) Stop("button.static.on");
  }
  Peek("Statistics", "statistics.ratio");
  game->PressWhenReady("Settings");
  Peek("Language", "button.confirm");
}

void Tour::SeeOnlineMenus() {
  OpenMainMenu(*game, MainScreen::Map);
  game->PressWhenReady("Map");
  Stop("heist.highscore");
  const std::filesystem::path services = game->dataDir() / "game-services.db";
  // A folder in the place of the database file cannot be opened as one, so the leaderboard fails
  // to load. It is removed below to free the path for a file.
  std::filesystem::create_directory(services);
  Peek("Highscores", "trophy.error.leaderboardLoadFail");
  std::filesystem::remove(services);
  game->PressWhenReady("Back");
  game->WaitForScene(scene::kMain);

  OpenMainMenu(*game, MainScreen::Start);
  // The first visit ends by logging out, and so the second finds the login text.
  Peek("GPLogin", "loginmenu.desc.logout", "Logout");
  Peek("GPLogin", "loginmenu.desc.login");
  Peek("Toggle", "moregames.none");
  server.Break("CrossPromo", ServerFault::Error500);
  Peek("Toggle", "moregames.failed");

  game->GoToScene(scene::kMap);
  // This time the path holds a file that is no database. The failure shows twice, first as an
  // alert and then, once that is closed, in the leaderboard itself.
  ASSERT_TRUE(WriteFile(services, "not a database"));
  Peek("Highscores", "error.authFailed", "AlertOk");
  Stop("trophy.error.authFailed");
  game->PressWhenReady("Close");
  Peek("Highscores", "trophy.error.leaderboardEmpty");

  OpenMainMenu(*game, MainScreen::Map);
  // Has to come before the name is set: without one, the daily heist asks for it first.
  Peek("Daily", "daily.username.desc", "Cancle");
  Prefs().SetString(pref::kUserID, server.IssueID());
  Prefs().SetString(pref::kUsername, "Wren");
  // The driver's own clock, so that the stored day is the one the game takes for today.
  Prefs().SetString(pref::kFixedDailyTime, DriverOptions().now.ToString());
  Prefs().SetBool(pref::kHasDoneDailyDeck, true);
  OpenMainMenu(*game, MainScreen::Map);
  Stop("button.daily.highscores");
  game->PressWhenReady("Daily");
  Stop("daily.player.empty");
  server.Break("/Daily/", ServerFault::Error500);
  Peek("Switch", "daily.player.error");
  server.Mend();
}

void Tour::SeeHideout() {
  // A reference into the manager's list, so each change below is what the hideout shows when it is
  // next entered.
  Contract& contract = ContractsManager::Instance->currentContracts.contracts[0];
  const auto enter = [&] {
    Prefs().SetInt(pref::kLastSelectedContract, 0);
    game->GoToScene(scene::kHideout);
  };
  enter();
  Stop("contract.tut");
  game->PressWhenReady("Close");
  Stop("contract.youarebetter");
  game->PressWhenReady("Highscore");
  Stop("error.load");
  game->Wait(2);
  Look("contract-scores");
  game->PressWhenReady("Close");
  for (const char* arrow : {"Left", "Right"}) game->PressWhenReady(arrow);

  // Without a user the last step of this leg, "Play", has to ask for a name.
  Prefs().SetString(pref::kUserID, "");
  Prefs().SetString(pref::kUsername, "");
  contract.isUnlocked = false;
  contract.creationDate = DriverOptions().now.ToString();
  constexpr std::array kPrices{"35,1", "120,2", "10,0", "20,3", "3/12,any", "40,1|2"};
  for (int thief = 1; thief <= (isThorough ? Contract::kThiefCount : 1); ++thief) {
    contract.thiefID = thief;
    // Prices are dealt round by remainder: thief 1 gets "120,2", and an index of 6 comes back to
    // "35,1". A short tour sees thief 1 only.
    contract.unlockRequirement = kPrices[thief % kPrices.size()];
    enter();
    Stop("contract.desc." + ThiefDataManager::Instance->thieves.thief.at(thief).name);
  }

  contract.unlockRequirement = "10,0";
  // Added before the hideout is entered again, where 13 are enough for a price of "10,0" and the
  // unlock is offered.
  StolenGoodsManager::Instance->Add(13, 0);
  enter();
  Stop("contract.unlock");
  game->PressWhenReady("Unlock");
  Stop("contract.timeleft");
  Peek("StolenGoods", "heist.3.name");
  Peek("Play", "contract.username.desc", "Cancle");
}

void Tour::SeeLaunchMessages() {
  // The cloud keeps the wins that the profile then loses.
  CloudSaveManager::Instance->SaveCloudState();
  game->Step(3);
  // The flag claims a running heist and the wins drop to 0, below what the cloud holds. One launch
  // then brings both messages, the second after the first is closed.
  Prefs().SetBool(pref::kGameActive, true);
  Prefs().SetInt(pref::kTotalWins, 0);
  Prefs().Save();
  game->Relaunch();
  Stop("loadsave.desc");
  game->PressWhenReady("Close");
  Stop("cloud.load.android");
  game->PressWhenReady("No");

  const char* saveFile = "preferences.db";
  // With its table gone the next save fails, which is what brings up the notice.
  Database(game->dataDir() / saveFile, "").Run("DROP TABLE preferences");
  Prefs().SetInt(pref::kTotalWins, 1);
  Prefs().Save();
  Stop("notice.unsaved");

  const TempFolder damaged;
  ASSERT_TRUE(WriteFile(damaged.path() / saveFile, "not a database"));
  Begin(damaged.path());
  Stop("notice.damaged");
  // Moves the game to a new profile while the damaged folder still exists; the folder's own
  // clean-up runs only when this function returns.
  NewProfile();
}

}  // namespace bw
