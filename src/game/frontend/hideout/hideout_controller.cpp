/*
 * Runs the hideout scene from arrival to exit. Awake binds the two corner buttons and fits the
 * layout to the screen; Start then lifts the load overlay, starts the music, resends a contract
 * score that is still waiting, and shows the tutorial menu on the first visit. The stolen goods
 * menu is created on demand, and the theme is stopped when the scene is left.
 */
#include "game/frontend/hideout/hideout_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_score_ui_controller.h"
#include "game/frontend/hideout/contracts_tutorial_menu_controller.h"
#include "game/frontend/hideout/stolen_goods_menu_controller.h"
#include "game/frontend/menu_music.h"
#include "game/online/game_service_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr char kTheme[] = "hideoutTheme";

void PlayMusic() {
  for (const char* other : {"atmo3", "guildMasterTheme", "gameTheme", "gameThemeContract"}) Audio().Stop(other, 1);
  menu_music::PlayAmbience(1);
  const auto start = static_cast<float>(random::Int(0, 30));
  Audio().PlayUnlessMuted(kTheme, {.volume = 0.35f, .startTime = start, .fadeIn = 1});
}

}  // namespace

// Both Back and OnDestroy call this, so one exit can run it twice.
void HideoutController::StopMusic() { Audio().Stop(kTheme, 1); }

void HideoutController::Awake() {
  backButton->Bind("Back", *this, &HideoutController::Back);
  stolengoodsButton->Bind("StolenGoods", *this, &HideoutController::StolenGoods);
  LayOut();
}

void HideoutController::LayOut() {
  const bool isPhone = UIUtility::GetScreenHeight() == UIUtility::kPhoneHeight;
  const float offset = UIUtility::GetScreenOffset();
  // The offset is taken off all three blocks alike, so their distances from each other stay the
  // same.
  scoreUI->localPosition.y = (isPhone ? kScoreY : -592) - offset;
  infoUI->localPosition.y = (isPhone ? kInfoY : 326) - offset;
  goblinUI->localPosition.y = (isPhone ? kGoblinY : -776) - offset;
  if (UIUtility::IsTallScreen()) markiese->localScale.y = 1.25f;

  // The right edge is taken as the mirror of the left, which relies on the camera standing at x 0.
  const float leftEdge = MainCamera().ScreenToWorld({0, 0}).x;
  leftButton->localPosition.x = leftEdge;
  rightButton->localPosition.x = -leftEdge;
}

void HideoutController::Start() {
  LoadManager::Instance->HideLoadOverlay();
  PlayMusic();
  StartRoutine(CoSendBackup());
  if (Prefs().GetBool(pref::kContractTutDone)) return;
  // The flag is saved before the menu appears, so quitting while it is open does not bring it
  // back.
  Prefs().SetBool(pref::kContractTutDone, true);
  Prefs().Save();
  Instantiate(BuildContractsTutorialMenu);
}

Routine HideoutController::CoSendBackup() {
  if (Prefs().GetString(pref::kContractHighscoreBackup).empty()) co_return;
  const RoutineHandle resend = StartRoutine(GameServiceManager::Instance->CoSynchLastContractHighscore());
  // The slate is refreshed only after the resend has ended, whether or not it succeeded.
  co_await Until{[resend] { return !resend.IsRunning(); }};
  // The slate may have asked for its list before the run was on it.
  ContractsScoreUIController& slate = *contractsMenuController->contractsScoreUIController;
  if (slate.gameObject().activeSelf()) slate.UpdateScoreUI();
}

void HideoutController::Back() {
  StopMusic();
  LoadManager::Instance->ChangeScene(scene::kMain);
}

void HideoutController::StolenGoods() {
  // A second tap is ignored while the first menu is still referenced.
  if (stolenGoodsMenu_) return;
  auto& menu = Instantiate<StolenGoodsMenuController>(BuildStolenGoodsMenu, shakeAnchor);
  stolenGoodsMenu_ = menu.gameObject();
  menu.contractsMenuController = contractsMenuController;
  menu.Display();
}

}  // namespace bw
