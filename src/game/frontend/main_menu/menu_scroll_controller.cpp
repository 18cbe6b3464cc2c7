/*
 * Scrolls the menu and brings it to rest on whole screens. MoveMenuToScreen opens it on a screen
 * or on the title, where the first touch or wheel turn starts CoMoveMenu. After that, a slow
 * release or the end of a glide leads through SnapIfSlowerThan and SnapToPosition to MoveToScreen.
 * LateUpdate then carries title and footer along with the content.
 */
#include "game/frontend/main_menu/menu_scroll_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/textures.h"
#include "engine/input/box_collider.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/scroll_area.h"
#include "game/frontend/menu_music.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// A release slower than the first is no flick; a glide slower than the second is over.
constexpr float kFlickSpeed = 10;
constexpr float kRestSpeed = 1;

// Relies on the values from Start to Vault being consecutive and in the order of the screens down
// the house.
bool IsWholeScreen(MainScreen screen) { return screen >= MainScreen::Start && screen <= MainScreen::Vault; }

float PositionOf(MainScreen screen) {
  return IsWholeScreen(screen) ? static_cast<float>(screen) * MenuScrollController::fixedScreenHeight() : 0;
}

}  // namespace

float MenuScrollController::fixedScreenHeight() { return UIUtility::kPhoneHeight + UIUtility::GetScreenOffset(); }

void MenuScrollController::Awake() {
  // A finger takes over from a running move, which would otherwise pull the content away from it.
  scrollArea->onPress.Connect(*this, [this] { tween::Kill(content); });
  scrollArea->onRelease.Connect(*this, [this] { SnapIfSlowerThan(kFlickSpeed); });
  scrollArea->onScroll.Connect(*this, [this](float) {
    if (!scrollArea->isPressed() && scrollArea->swipeSpeed != 0) SnapIfSlowerThan(kRestSpeed);
  });
}

void MenuScrollController::MoveMenuToScreen(CurrentScreen screen) {
  currentScreen = screen;
  if (screen == CurrentScreen::intro) return ShowTitle();
  Destroy(swipeArrow);
  content->localPosition.y = PositionOf(screen);
}

void MenuScrollController::ShowTitle() {
  if (!Prefs().GetBool(pref::kFirstIntroDone)) {
    Prefs().SetBool(pref::kFirstIntroDone, true);
    Prefs().Save();
  }
  // It is gone already after the intro, but not when the scene is reloaded from the title.
  LoadManager::Instance->HideLoadOverlay();
  firstLoad = true;
  scrollArea->Get<BoxCollider>()->enabled = false;
  title.FitGrounds();
  if (UIUtility::GetScreenHeight() != UIUtility::kPhoneHeight) {
    tween::MoveLocalY(title.groundTop, TitleView::kGroundTopY, 1, Ease::InOutSine);
    tween::MoveLocalY(title.groundBottom, TitleView::kGroundBottomY, 1, Ease::InOutSine);
  }
  ReleaseUnusedTextures();
  // One screen above the first. MoveByScroll then puts the title at 0, the middle of the view.
  content->localPosition.y = -fixedScreenHeight();
}

MainScreen MenuScrollController::GetCurrentScreen(float y) {
  // Rounds to the nearest screen: with a height of 2272, y = 3000 gives 1 and y = 3500 gives 2.
  const auto screen = static_cast<CurrentScreen>(std::floor(y / fixedScreenHeight() + 0.5f));
  return y > 0 && IsWholeScreen(screen) ? screen : CurrentScreen::Empty;
}

void MenuScrollController::SnapIfSlowerThan(float speed) {
  if (std::abs(scrollArea->swipeSpeed) >= speed) return;
  scrollArea->swipeSpeed = 0;
  SnapToPosition();
}

void MenuScrollController::SnapToPosition() {
  currentScreen = GetCurrentScreen(content->localPosition.y);
  // Outside the screens there is nothing to snap to, and a move already under way is not
  // restarted.
  if (currentScreen != CurrentScreen::Empty && !tween::IsTweening(content)) MoveToScreen(currentScreen);
}

void MenuScrollController::MoveToScreen(CurrentScreen screen) {
  scrollArea->Stop();
  currentScreen = screen;
  tween::MoveLocalY(content, PositionOf(screen), 1, Ease::OutBack);
}

void MenuScrollController::MoveByScroll(float y) {
  intro->localPosition.y = y + fixedScreenHeight();
  // The content holds four screens, so the last one's lower edge is 3.5 heights below `y`: minus
  // four, plus a half.
  footer->localPosition.y = y - scrollArea->contentLength + fixedScreenHeight() / 2;
}

Routine MenuScrollController::CoMoveMenu() {
  // Clears the flag as it reads it, so later touches end here.
  if (!std::exchange(firstLoad, false)) co_return;
  if (Audio().IsPlaying("atmoNight")) {
    menu_music::PlayAmbience(3);
    Audio().Stop("atmoNight", 3);
  }
  Destroy(swipeArrow);
  // The title lies past the content's end, so the area springs on to the Start screen once the finger lets go.
  scrollArea->BeginSwipe();
  co_await Seconds{1};
  scrollArea->Get<BoxCollider>()->enabled = true;
}

}  // namespace bw
