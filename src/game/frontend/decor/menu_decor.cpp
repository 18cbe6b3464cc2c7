/*
 * Moves the small figures of the menus. The routines start tweens without waiting for them, so the
 * pauses between the steps decide what overlaps.
 */
#include "game/frontend/decor/menu_decor.h"

#include <array>

#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_animator.h"

namespace bw {

void DecorSortOrder::Start() { SetSortingOrder(this, sortingOrder); }

void BatTapAnim::ToggleBat(bool active) { bat->SetSprite(active ? "settingsBat0" : "settingsBat1"); }

void BatTapAnim::OnFingerDown(const Gesture& gesture) {
  if (gesture.selection == &gameObject()) ToggleBat(true);
}

// A swipe that starts on it opens no menu.
void BatTapAnim::OnDrag(const Gesture& gesture, DragPhase phase) {
  if (phase == DragPhase::Started && gesture.selection == &gameObject()) ToggleBat(false);
}

Routine AsselWalkAnimationController::CoWalk() {
  while (true) {
    co_await Seconds{static_cast<float>(random::Int(3, 20))};
    // Changing the sign of x walks between two mirrored points, such as 700 and -700. It needs a
    // start away from 0.
    tween::MoveLocalX(this, -gameObject().localPosition.x, 10, Ease::Linear);
    // At least 20 seconds, so the walk of 10 is over before the figure turns round.
    co_await Seconds{static_cast<float>(random::Int(20, 30))};
    assel->gameObject().localScale = {-assel->gameObject().localScale.x, 1};
  }
}

Routine BannerRollAnimation::CoUnroll() {
  constexpr Vec2 kUnrolled{1290, 184};
  constexpr float kRollX = 630;
  const std::array<Ref<Sprite>, 3> parts{banner, rollLSprite, rollRSprite};
  for (const Ref<Sprite>& part : parts) part->color = kWhite.WithA(0);
  co_await Seconds{1.5f};

  for (const Ref<Sprite>& part : parts) tween::Tint(part, kWhite, 0.3f, Ease::OutSine);
  tween::MoveLocalX(rollL, -kRollX, 1, Ease::InOutSine);
  tween::MoveLocalX(rollR, kRollX, 1, Ease::InOutSine);
  // The cloth grows with the same time and ease as the rolls, which keeps its ends under them: it
  // reaches 645 to each side, the rolls 630.
  tween::Run(*this, 1, Ease::InOutSine, [this, kUnrolled, rolled = banner->dimensions](float t) {
    banner->dimensions = Lerp(rolled, kUnrolled, t);
  });
  rollL->Play();
  rollR->Play();
}

}  // namespace bw
