/*
 * Swings the menu in about an elbow below the screen, serves its buttons and swings it out again.
 * CoToggleMenu picks CoOpen or CoClose by comparing the request with isOpen_, so asking for the
 * present state does nothing. Opening pauses the table and slides its pause button away; closing
 * undoes both and despawns the menu. Quit goes to another scene without running CoClose.
 */
#include "game/presentation/pause/pause_menu_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"
#include "game/heist/game_controller.h"
#include "game/heist/heist_music.h"
#include "game/heist/layer_manager.h"
#include "game/heist/save/game_state_manager.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/settings.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// The menu turns about the elbow, which stays below the screen.
constexpr float kElbowX = -400;
constexpr float kMenuTilt = -30;
constexpr float kThumbTilt = -10;
constexpr float kButtonRetreat = 200;

// `depth` is below the top of the screen.
Vec3 Elbow(float depth) { return {kElbowX, -depth, 0}; }

// With a screen height of 1920 and an offset of 0 the depth is 2020, which puts the elbow 100
// below the lower edge. An offset of 50 on a tall screen makes it 2070.
float OpenDepth() {
  const float offset = UIUtility::GetScreenOffset();
  const float lift = offset < 2 ? 100 : offset + (UIUtility::IsTallScreen() ? 100 : 0);
  return UIUtility::GetScreenHeight() + lift;
}

void PlaySwoosh() { Audio().PlayUnlessMuted("swoosh", {.volume = 0.15f}); }

// Measured from the button's resting height and not from where it is now, so a call in the middle
// of a slide still ends at the right place.
void MovePauseButton(float rise) {
  const UIController& display = *Table().uiController;
  tween::MoveLocalY(display.pauseButton, display.pauseButtonY + rise, 1, Ease::OutBack);
}

const char* SceneAfter(GameMode mode) {
  switch (mode) {
    case GameMode::Tutorial: return scene::kLessons;
    case GameMode::Contract: return scene::kHideout;
    case GameMode::Daily: return scene::kMain;
    default: return scene::kMap;
  }
}

}  // namespace

void PauseMenuController::Awake() {
  closeButton->Bind("Close", *this, &PauseMenuController::Close);
  restartButton->Bind("Restart", *this, &PauseMenuController::Restart);
  quitButton->Bind("Quit", *this, &PauseMenuController::Quit);
  soundButton->Bind("ToggleSound", *this, &PauseMenuController::ToggleSound);
  musicButton->Bind("ToggleMusic", *this, &PauseMenuController::ToggleMusic);
  // Kept because LayOut may move the button into Restart's place.
  quitPosition_ = quitButton->gameObject().localPosition;
}

Routine PauseMenuController::CoToggleMenu(bool display) {
  if (display != isOpen_) co_await (display ? CoOpen() : CoClose());
}

Routine PauseMenuController::CoOpen() {
  Table().isPaused = true;
  gameObject().name = menu_name::kPause;
  LayOut();
  UpdateSortingOrder();
  ToggleButtons(true);
  MovePauseButton(kButtonRetreat);
  PlaySwoosh();

  gameObject().localPosition = Elbow(1.5f * UIUtility::GetScreenHeight());
  gameObject().localRotation = kMenuTilt;
  thumb->localRotation = kThumbTilt;
  shade->color.a = 0;
  tween::Fade(shade, 0.55f, 0.5f, Ease::OutSine);
  tween::MoveLocal(this, Elbow(OpenDepth()), 0.7f, Ease::OutSine);
  co_await Seconds{0.15f};
  // Closed within these 0.15 seconds, the menu is already turning away, and the turns below would
  // work against CoClose.
  if (!isOpen_) co_return;
  tween::Rotate(this, 0, 1, Ease::OutBack);
  tween::Rotate(thumb, 0, 0.8f, Ease::OutSine);
}

Routine PauseMenuController::CoClose() {
  constexpr float kTime = 0.3f;
  // Clears isOpen_ before the first wait, so another Close during the slide does nothing.
  ToggleButtons(false);
  PlaySwoosh();
  tween::Fade(shade, 0, kTime, Ease::InOutSine);
  tween::MoveLocal(this, Elbow(2 * UIUtility::GetScreenHeight()), kTime, Ease::InOutSine);
  tween::Rotate(this, kMenuTilt, 1, Ease::OutBack);
  tween::Rotate(thumb, kThumbTilt, 0.8f, Ease::OutSine);
  MovePauseButton(0);
  co_await Seconds{kTime};
  // The table stays paused until the sheet has slid out.
  Table().isPaused = false;
  Table().uiController->pauseButton->SetInteractable(true);
  Despawn(this);
}

void PauseMenuController::Restart() {
  if (!isOpen_) return;
  Prefs().SetBool(pref::HasGameState(CurrentGameMode(), CurrentHeistID()), false);
  Prefs().Save();
  Table().restartFromPause = true;
  // Runs while isPaused is still set; Close clears it 0.3 seconds later.
  Table().Restart(true);
  Close();
}

void PauseMenuController::Quit() {
  if (!isOpen_) return;
  // Also clears isOpen_, so neither a further button nor the back key acts while the scene
  // changes.
  ToggleButtons(false);
  const GameMode mode = CurrentGameMode();
  if (mode != GameMode::Tutorial) {
    // Leaving books the heist as not won. Lessons are not booked.
    StatisticsManager::Instance->UpdateHeistData(CurrentHeistID(), false);
  }
  // Read before the flag is set, because the choice of scene below still needs it: the first quit
  // leads to the main scene from any mode.
  const bool isFirstGame = !Prefs().GetBool(pref::kFirstGameDone);
  if (isFirstGame) {
    Prefs().SetBool(pref::kFirstGameDone, true);
    Prefs().SetString(pref::kSelectedEquipmentCards, "0");
  }
  GameStateManager::ForgetGameState();
  heist_music::StopTheme(1);
  heist_music::StopExitTheme();
  // The order passed lies 20 above the menu's front: a base of 500 gives 500 + 8 + 20 = 528.
  LoadManager::Instance->ChangeScene(isFirstGame ? scene::kMain : SceneAfter(mode), baseOrder_ + kTopOrder + 20);
}

void PauseMenuController::ToggleSound() {
  settings::Toggle(AudioCategory::Sound);
  LayOut();
}

void PauseMenuController::ToggleMusic() {
  settings::Toggle(AudioCategory::Music);
  // Refreshes the caption, which shows the new setting.
  LayOut();
  Audio().PlayUnlessMuted("atmo3", {.fadeIn = 1});
  // The exit's theme has run on unheard, and must not be joined by a second one.
  if (Audio().IsPlaying("gameThemeEnd")) return;
  heist_music::PlayTheme();
}

void PauseMenuController::LayOut() {
  const bool canRestart = CurrentGameMode() != GameMode::Tutorial && CurrentGameMode() != GameMode::Daily;
  restartButton->gameObject().SetActive(canRestart);
  // Without a restart, Quit moves up to close the gap.
  quitButton->gameObject().localPosition = canRestart ? quitPosition_ : restartButton->gameObject().localPosition;
  soundText->SetText(settings::Caption(AudioCategory::Sound));
  musicText->SetText(settings::Caption(AudioCategory::Music));
}

// The only place that changes isOpen_, which keeps the flag and the buttons in step.
void PauseMenuController::ToggleButtons(bool active) {
  isOpen_ = active;
  for (Button* button : gameObject().GetInChildren<Button>(true)) button->SetInteractable(active);
}

void PauseMenuController::UpdateSortingOrder() {
  // Orders are shifted, not set, so the last base has to be subtracted. From base 0, a band of 500
  // shifts by 600; a later band of 800 shifts by 300, to 900.
  const int shift = NextBand() + 100 - baseOrder_;
  ShiftSortingOrder(this, shift);
  baseOrder_ += shift;
}

}  // namespace bw
