/*
 * Leads from the server's clock to the day's results, to the game scene, or first to a name menu
 * when the user is not known. The server's time is fetched before all else, because FixTheDay
 * compares its date with the stored one. The time it keeps then seeds the deck in CoLoadDaily, so
 * starts on one date share one seed time. A call without an answer ends in GiveUp, which gives the
 * buttons back.
 */
#include "game/frontend/daily/daily_heist_controller.h"

#include "engine/core/log.h"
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
  ToggleMainUIInteraction(false);
  CoDisplayLoadOverlay(kOverlayOrder);
  const auto probe = score_client::Probe();
  co_await probe.Done();
  // The time is asked for only if the probe was answered. Otherwise a default ServerCall stands
  // in, so that both cases share the wait and the test below.
  const auto time = probe.WasAnswered() ? score_client::ServerTime() : ServerCall<DateTime>();
  co_await time.Done();
  // Not awaited: the overlay fades out while the flow goes on.
  StartRoutine(CoRemoveLoadOverlay());
  if (!time.Answer()) co_return GiveUp();
  serverTime = *time.Answer();

  // This must come before the flag is read. The flag holds no date, so one left from yesterday
  // counts for nothing once isSameDay is false.
  const bool isSameDay = FixTheDay();
  if (isSameDay && Prefs().GetBool(pref::kHasDoneDailyDeck)) co_return ShowResults();
  if (user::IsKnown()) co_return CoLoadDaily();
  co_await CoLoadUsernameMenu();
}

bool DailyHeistController::FixTheDay() {
  const std::optional<DateTime> stored = DateTime::Parse(Prefs().GetString(pref::kFixedDailyTime));
  const bool isSameDay = stored && stored->date() == serverTime.date();
  // With 09:15 stored and 18:40 on the server the same day, 09:15 stays. On the next day, or if
  // nothing could be parsed, the server's time replaces it.
  fixedDailyTime = isSameDay ? *stored : serverTime;
  Prefs().SetString(pref::kFixedDailyTime, fixedDailyTime.ToString());
  Prefs().Save();
  return isSameDay;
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
  Instantiate<UsernameMenuController>(BuildUsernameMenu, mainAnchor).Setup(*this);
}

void DailyHeistController::CoLoadDaily() {
  // The name menu has switched them on as it closed.
  ToggleMainUIInteraction(false);
  Prefs().SetString(pref::kDailyDeck, SeededDeckCreator::GetSeededDeckJson(DateSeed(fixedDailyTime)));
  // Set as the heist starts, not as it ends, so a heist left halfway also leads to the results.
  Prefs().SetBool(pref::kHasDoneDailyDeck, true);
  SetGameMode(GameMode::Daily);
  Prefs().Save();
  HeistDataManager::Instance->currentHeistID = kDailyHeistID;
  menu_music::StopTheme();
  LoadManager::Instance->ChangeScene(scene::kGame);
}

// This also reopens a daily heist that has been played.
void DailyHeistController::GiveUp() {
  Log("The daily heist could not be started.");
  Prefs().SetBool(pref::kHasDoneDailyDeck, false);
  Prefs().Save();
  ToggleMainUIInteraction(true);
}

void DailyHeistController::ToggleMainUIInteraction(bool active) { UIUtility::ToggleButtons(active); }

void DailyHeistController::CoDisplayLoadOverlay(int layer) {
  overlay = AddRect(*mainAnchor, kBlack.WithA(0), kBeyondAnyScreen, {0, 0, -2}, layer);
  tween::Fade(overlay, 0.5f, kFadeSeconds, Ease::OutSine);
  StartBusyIndicator();
}

Routine DailyHeistController::CoRemoveLoadOverlay() {
  StopBusyIndicator();
  // Emptied before the wait, so that OnDestroy does not stop the indicator again during the fade.
  const Ref<Renderer> leaving = std::exchange(overlay, nullptr);
  // The fade in may still be running if the server answered within kFadeSeconds.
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
