/*
 * Prepares the language, the profile and the options on waking, and chooses where to go only after
 * that. The order in Awake matters: a new profile's defaults must be stored before the settings
 * are applied, because applying them reads those values. Shortly after the start, a heist marked
 * active brings up the resume menu; otherwise the intro loads if the load manager allows it.
 */
#include "game/shell/splash_controller.h"

#include "engine/core/log.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/shell/intro/title_view.h"
#include "game/shell/load_manager.h"
#include "game/shell/load_save_menu_controller.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/settings.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr char kNoHeistsComplete[] = "0,0,0,0,0";
constexpr char kDataVersion[] = "1.3";

void ChooseLanguage() {
  const std::string stored = Prefs().GetString(pref::kLanguage);
  const std::string name((stored.empty() ? DeviceLanguage() : LanguageNamed(stored)).name);
  // The name that the lookup answered is written back, so the store and the terms agree on it.
  Prefs().SetString(pref::kLanguage, name);
  if (stored.empty()) Prefs().Save();
  Log("lang: " + name);
  Terms::Current().SetLanguage(name);
}

// True once in the life of a profile.
bool IsFirstTime(const char* flag) {
  // This relies on a flag that was never written reading as false. Saving is left to the callers.
  if (Prefs().GetBool(flag)) return false;
  Prefs().SetBool(flag, true);
  return true;
}

void WriteFirstRunDefaults() {
  PreferenceStore& prefs = Prefs();
  RememberMainScreen(MainScreen::Start);
  prefs.SetInt(pref::kLastGuildMasterMenu, 0);
  prefs.SetBool(pref::kSound, true);
  prefs.SetBool(pref::kMusic, true);
  prefs.SetBool(pref::kAuthBefore, false);
  prefs.SetBool(pref::kAndroidDisableAutoLogin, false);
  for (int castle = 0; castle < kCastleCount; ++castle) prefs.SetBool(pref::HighscoreSynched(castle), true);
  prefs.SetString(pref::kHeistsComplete, kNoHeistsComplete);
  prefs.SetBool(pref::kTutorialDone, false);
  prefs.Save();
}

void BringProfileUpToDate() {
  // A new profile passes all three checks in one run, while an older one catches up on just the
  // steps whose flags it lacks.
  if (IsFirstTime(pref::kFirstRunDone)) WriteFirstRunDefaults();
  if (IsFirstTime(pref::kHeistsCompleteReset)) Prefs().SetString(pref::kHeistsComplete, kNoHeistsComplete);
  if (IsFirstTime(pref::kDateTimeFix)) {
    Prefs().SetString(pref::kFixedDailyTime, "");
    Prefs().Save();
  }
  Prefs().SetString(pref::kVersion, kDataVersion);
  Prefs().SetBool(pref::kContractEquipment, false);
}

void BuildSleepingTown(GameObject& root) { BuildTitleView(root).logo->SetActive(false); }

}  // namespace

void SplashController::Awake() {
  SetLogEnabled(false);
  ChooseLanguage();
  BringProfileUpToDate();
  settings::Apply();
}

void SplashController::Start() {
  // The builder adds this component before it moves the object to the top anchor, so the offset
  // waits for Start, when the parent is that anchor.
  UIUtility::SetScreenOffset(*gameObject().parent());
  StartRoutine(CoStart());
}

Routine SplashController::CoStart() {
  co_await Seconds{0.1f};
  // With no active heist and canLoad false, neither branch runs and the title card stays.
  if (Prefs().GetBool(pref::kGameActive)) {
    titleCard->SetActive(false);
    Instantiate(BuildSleepingTown);
    Instantiate(BuildLoadSaveMenu);
  } else if (LoadManager::Instance->canLoad) {
    RememberMainScreen(MainScreen::intro);
    LoadManager::Instance->LoadScene(scene::kIntro);
  }
}

}  // namespace bw
