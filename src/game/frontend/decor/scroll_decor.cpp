/*
 * Ties decorations to the main menu's scrolled content, which the parallax objects read in each
 * LateUpdate and the snoring once a second. The arrow runs on its own timer.
 */
#include "game/frontend/decor/scroll_decor.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "game/frontend/main_menu/menu_scroll_controller.h"

namespace bw {

void moveParallaxObj::Awake() {
  menuScrollController = Ref<GameObject>(FindObject(MenuScrollController::kObjectName))->Get<MenuScrollController>();
  dist = menuScrollController->content->position().y - gameObject().position().y;
}

void moveParallaxObj::LateUpdate() {
  const Vec3 content = menuScrollController->content->position();
  const float y = (content.y - dist) * parallaxY;
  // old changes only when the object moves, so one that is held back by a limit is tested again in
  // the next frame.
  if (y == old) return;
  const float x = hasXParallax ? (content.y - dist) * parallaxX : content.x;
  const Vec3 target{x + xOffset, y + yOffset, 0};

  // A maxX other than 0 takes precedence and maxY is then ignored. With both at 0 the object
  // always follows.
  if (maxX != 0 ? target.x > maxX : maxY == 0 || target.y > maxY) {
    gameObject().SetPosition(target);
    old = y;
  } else if (maxX == 0 && gameObject().localPosition.y != maxY) {
    gameObject().localPosition = {target.x, maxY, 0};
  }
}

Routine MainSwipeArrowLoop::CoLoop() {
  while (true) {
    arrow->gameObject().localPosition = {0, -208, 0};
    tween::Fade(arrow, 1, 0.2f, Ease::InOutSine);
    tween::MoveLocalY(arrow, -288, 1, Ease::OutSine);
    // The fade out starts at 0.8 seconds and takes 0.2, so the arrow vanishes just as its slide of
    // one second ends.
    co_await Seconds{0.8f};
    tween::Fade(arrow, 0, 0.2f, Ease::InOutSine);
    co_await Seconds{2};
  }
}

Routine GnomeSleep::CoCheck() {
  constexpr float kEarshot = 1000;
  while (true) {
    const float distance = std::abs(menuScrollController->content->position().y);
    if (distance != kEarshot) SetSleeping(distance < kEarshot);
    co_await Seconds{1};
  }
}

void GnomeSleep::SetSleeping(bool sleeping) {
  // Only a change reaches the audio, so the check each second does not restart the sound.
  if (std::exchange(isSleeping, sleeping) == sleeping) return;
  if (sleeping) {
    Audio().PlayUnlessMuted("sleep", {.fadeIn = 1});
  } else {
    Audio().Stop("sleep", 1);
  }
}

}  // namespace bw
