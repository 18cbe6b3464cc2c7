/*
 * Runs the main menu: what each button does, which ones are still locked, and where the player
 * comes back to. Awake reads the number of wins, binds the buttons, and moves to the remembered
 * screen before it starts the music. Scene changes go through Leave, while the daily heist is
 * handed to a routine of another controller. Until the tutorial has been started once, only the
 * lessons button is left, and it starts the tutorial.
 */
#include "game/frontend/main_menu/main_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/graphics/text.h"
#include "engine/platform/calendar.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/frontend/daily/daily_heist_controller.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"
#include "game/frontend/menu_music.h"
#include "game/frontend/settings/settings_menu_controller.h"
#include "game/online/menus/login_menu_controller.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

void Hide(std::initializer_list<Node> nodes) {
  for (const Node& node : nodes) node.object->SetActive(false);
}

// Leaves a button with either its caption or its lock. True when it is unlocked.
bool ShowLock(int wins, int needed, Text& caption, GameObject& lockedIcon, Text& lockedText) {
  // With 7 wins of 10 needed the lock shows 7/10; at exactly 10 the caption takes its place.
  const bool isUnlocked = wins >= needed;
  caption.gameObject().SetActive(isUnlocked);
  lockedIcon.SetActive(!isUnlocked);
  lockedText.gameObject().SetActive(!isUnlocked);
  lockedText.SetText(fmt::format("{}/{}", wins, needed));
  return isUnlocked;
}

}  // namespace

void MainController::Awake() {
  const int wins = Prefs().GetInt(pref::kTotalWins);
  SetUpButtons();
  SetUpDaily(wins);
  SetUpHideout(wins);
  // This comes after the set-up calls because it overrides what they have shown and captioned.
  if (!Prefs().GetBool(pref::kTutorialDone)) OfferOnlyTheTutorial();

  menuScrollController = Get<MenuScrollController>();
  menuScrollController->MoveMenuToScreen(RememberedMainScreen(MainScreen::Map));

  menu_music::PlayTheme();
  if (!Audio().IsPlaying("atmoNight")) menu_music::PlayAmbience(3);
}

void MainController::Start() {
  if (!menuScrollController->firstLoad) LoadManager::Instance->HideLoadOverlay();
}

void MainController::SetUpButtons() {
  settingsButton->Bind("Settings", *this, &MainController::Settings);
  GPloginButton->Bind("GPLogin", *this, &MainController::GPLogin);
  mapButton->Bind("Map", *this, &MainController::Map);
  lessonsButton->Bind("Lessons", *this, &MainController::Lessons);
  guildmasterButton->Bind("Guildmaster", *this, &MainController::Guildmaster);
  mapText->SetText(Translate("button.map"));
  lessonsText->SetText(Translate("button.lessons"));
  guildmasterText->SetText(Translate("button.guildmaster"));
}

void MainController::SetUpDaily(int wins) {
  // A locked button gets no action, so tapping it does not reach Daily.
  if (ShowLock(wins, kWinsForDaily, *dailyText, *dailyLockedIcon, *dailyLockedText)) {
    dailyButton->Bind("Daily", *this, &MainController::Daily);
  }
  dailyText->SetText(Translate("button.daily"));
  // Has to follow the plain caption, which would otherwise overwrite the one for the scores.
  CheckHighscoreButton();
  Device::Current().onFocus.Connect(*this, [this](bool hasFocus) {
    if (hasFocus) CheckHighscoreButton();
  });
}

void MainController::SetUpHideout(int wins) {
  hideoutButtonText->SetText(Translate("button.hideout"));
  if (ShowLock(wins, kWinsForHideout, *hideoutButtonText, *hideoutLockedIcon, *hideoutLockedText)) {
    hideoutButton->Bind("Hideout", *this, &MainController::Hideout);
  } else {
    Hide({goblinAnim1, goblinAnim2});
  }
}

void MainController::OfferOnlyTheTutorial() {
  Hide({settingsButton, GPloginButton, mapButton, dailyButton, guildmasterButton, hideoutButton});
  lessonsText->SetText(Translate("button.play"));
  lessonsButton->Bind("Tutorial", *this, &MainController::Tutorial);
}

void MainController::CheckHighscoreButton() {
  const std::optional<DateTime> lastDaily = DateTime::Parse(Prefs().GetString(pref::kFixedDailyTime));
  // Only the dates are compared: a heist started at 23:50 no longer counts at 00:10. A stored time
  // that cannot be parsed leaves the button unchanged.
  if (!lastDaily || lastDaily->date() != Calendar::Now().date()) return;
  dailyText->SetText(Translate("button.daily.highscores"));
  dailyPost->SetActive(false);
}

void MainController::Settings() {
  // The reference keeps a second tap from opening another menu over the first.
  if (!settingsMenu) settingsMenu = Instantiate(BuildSettingsMenu, anchor);
}

void MainController::GPLogin() {
  if (!gpLoginMenu) gpLoginMenu = Instantiate(BuildLoginMenu, anchor);
}

void MainController::Map() {
  SetGameMode(GameMode::Normal);
  Leave(MainScreen::Map, scene::kMap);
}

void MainController::Lessons() { Leave(MainScreen::Map, scene::kLessons); }

void MainController::Tutorial() {
  SetGameMode(GameMode::Tutorial);
  Prefs().SetInt(pref::kCurrentLesson, 0);
  // Marked as done at the start, so a player who breaks off the lesson finds the full menu next
  // time.
  Prefs().SetBool(pref::kTutorialDone, true);
  Leave(MainScreen::Map, scene::kGame);
}

void MainController::Daily() {
  // This path does not go through Leave, so it remembers the screen and saves by itself.
  RememberMainScreen(MainScreen::Map);
  Prefs().Save();
  StartRoutine(Get<DailyHeistController>()->CoGetDailyHeist());
}

void MainController::Guildmaster() {
  // The theme is stopped only for the guildmaster and the hideout; the other exits do not stop it.
  menu_music::StopTheme();
  Leave(MainScreen::GuildMaster, scene::kGuildMaster);
}

void MainController::Hideout() {
  menu_music::StopTheme();
  Leave(MainScreen::Vault, scene::kHideout);
}

void MainController::Leave(MainScreen comeBackTo, const char* sceneName) {
  // Buttons go off first, so that a second tap cannot start another change.
  UIUtility::ToggleButtons(false);
  RememberMainScreen(comeBackTo);
  LoadManager::Instance->ChangeScene(sceneName);
  // Also stores what the callers have set, such as the lesson number and the tutorial flag.
  Prefs().Save();
}

}  // namespace bw
