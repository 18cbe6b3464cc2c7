/*
 * Runs a menu's one-way life from waiting through open to closing, as two routines that start
 * tweens and then wait out the same time by the clock. Each routine changes the state before its
 * first wait, so a second call finds it changed and stops at once.
 */
#include "game/shell/menu/rope_menu.h"

#include "engine/core/tween.h"
#include "engine/graphics/renderer.h"
#include "engine/ui/button.h"
#include "game/shell/menu/menu_rope_animation_controller.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr char kLockingMenuTag[] = "lockingMenu";
constexpr float kDropSeconds = 1;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGoneY = 3100;
constexpr float kBackdropAlpha = 0.6f;

}  // namespace

void RopeMenu::Open() { StartRoutine(CoDropIn()); }

void RopeMenu::Close() { StartRoutine(CoSlideOut()); }

Routine RopeMenu::CoToggleMenu(bool display) { return display ? CoDropIn() : CoSlideOut(); }

Routine RopeMenu::CoDropIn() {
  if (state_ != State::Waiting) co_return;
  state_ = State::Open;
  LockSceneButtons();
  if (swings) StartRoutine(menuRopeAnimationController->CoSwingMenu());
  tween::Fade(backdrop, kBackdropAlpha, kDropSeconds, Ease::OutSine);
  tween::MoveLocal(this, {0, 0, 0}, kDropSeconds, dropEase);
  co_await Seconds{kDropSeconds};
  // Close may have run during the one-second wait, and OnOpened must not follow OnClosing.
  if (isOpen()) OnOpened();
}

Routine RopeMenu::CoSlideOut() {
  if (std::exchange(state_, State::Closing) == State::Closing) co_return;
  for (Button* button : gameObject().GetInChildren<Button>(true)) button->SetInteractable(false);
  ReleaseSceneButtons();
  OnClosing();
  // After a close during the drop, the unfinished move would otherwise pull against the slide.
  tween::Kill(gameObject());
  tween::Fade(backdrop, 0, kSlideSeconds, Ease::InSine);
  tween::MoveLocal(this, {0, kGoneY, 0}, kSlideSeconds, slideEase);
  co_await Seconds{kSlideSeconds};
  OnClosed();
  Destroy(this);
}

void RopeMenu::LockSceneButtons() {
  if (!locksButtons) return;
  gameObject().tag = kLockingMenuTag;
  UIUtility::ToggleButtons(false);
}

// A menu that has opened in its place keeps them locked.
void RopeMenu::ReleaseSceneButtons() const {
  // The menu's own tag goes first, or the search below would find this very menu and leave the
  // buttons locked.
  gameObject().tag.clear();
  if (locksButtons && FindObjectsWithTag(kLockingMenuTag).empty()) UIUtility::ToggleButtons(true);
}

}  // namespace bw
