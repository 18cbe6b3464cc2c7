#include "game/frontend/daily/daily_heist_controller.h"

#include "engine/core/tween.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/dialogs.h"
#include "game/frontend/daily/daily_result_menu_controller.h"
#include "game/frontend/menu_music.h"
#include "game/heist/deck/seeded_deck_creator.h"
#include "game/online/menus/username_menu_controller.h"
#include "game/online/score_client.h"
#include "game/online/user.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/date_seed.h"
#include "game/shell/game_mode.h"
#include "game/shell/load_manager.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr int kOverlayOrder = 99;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

Routine DailyHeistController::CoGetDailyHeist() {
  UIUtility::ToggleButtons(false);
  DisplayLoadOverlay();
  const auto probe = score_client::Probe();
  co_await probe.Done();
  const auto time = probe.WasAnswered() ? score_client::ServerTime() : ServerCall<DateTime>();
  co_await time.Done();
  StartRoutine(CoRemoveLoadOverlay());
  if (!time.Answer()) co_return GiveUp();
  serverTime = *time.Answer();

  const std::optional<DateTime> fixed = DateTime::Parse(Prefs().GetString(pref::kFixedDailyTime));
  if (!fixed || fixed->date() != serverTime.date()) {
    Prefs().SetString(pref::kFixedDailyTime, serverTime.ToString());
    Prefs().Save();
  } else if (Prefs().GetBool(pref::kHasDoneDailyDeck)) {
    co_return ShowResults();
  }
  if (user::IsKnown()) co_return LoadDaily();
  co_await CoLoadUsernameMenu();
}

void DailyHeistController::ShowResults() {
  auto& menu = Instantiate<DailyResultMenuController>(BuildDailyResultMenu, mainAnchor);
  menu.time = serverTime;
  menu.Display();
}

Routine DailyHeistController::CoLoadUsernameMenu() {
  const auto call = score_client::NewUserID();
  co_await call.Done();
  const std::optional<int> id = call.Answer();
  if (!id) co_return GiveUp();
  user::StoreID(*id);
  auto& menu = Instantiate<UsernameMenuController>(BuildUsernameMenu, mainAnchor);
  menu.onNamed.Connect(*this, [this] { LoadDaily(); });
  menu.Open();
}

void DailyHeistController::LoadDaily() {
  // The name menu has switched them on as it closed.
  UIUtility::ToggleButtons(false);
  Prefs().SetString(pref::kDailyDeck, SeededDeckCreator::GetSeededDeckJson(DateSeed(serverTime)));
  Prefs().SetBool(pref::kHasDoneDailyDeck, true);
  SetGameMode(GameMode::Daily);
  Prefs().Save();
  HeistDataManager::Instance->currentHeistID = kDailyHeistID;
  menu_music::StopTheme();
  LoadManager::Instance->ChangeScene(scene::kGame);
}

// This also reopens a daily heist that has been played.
void DailyHeistController::GiveUp() {
  Prefs().SetBool(pref::kHasDoneDailyDeck, false);
  Prefs().Save();
  UIUtility::ToggleButtons(true);
}

void DailyHeistController::DisplayLoadOverlay() {
  overlay = AddRect(*mainAnchor, kBlack.WithA(0), kBeyondAnyScreen, {0, 0, -2}, kOverlayOrder);
  tween::Fade(overlay, 0.5f, kFadeSeconds, Ease::OutSine);
  StartBusyIndicator();
}

Routine DailyHeistController::CoRemoveLoadOverlay() {
  StopBusyIndicator();
  const Ref<Renderer> leaving = std::exchange(overlay, nullptr);
  tween::Kill(leaving);
  tween::Fade(leaving, 0, kFadeSeconds, Ease::OutSine);
  co_await Seconds{kFadeSeconds};
  Destroy(leaving);
}

// The indicator would outlast the scene.
void DailyHeistController::OnDestroy() {
  if (overlay) StopBusyIndicator();
}

}  // namespace bw
