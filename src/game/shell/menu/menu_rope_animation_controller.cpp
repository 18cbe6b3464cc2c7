/*
 * Swings a menu body through ever smaller and shorter sideways tweens, awaiting each before the
 * next begins, and then eases it back to the middle.
 */
#include "game/shell/menu/menu_rope_animation_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"

namespace bw {
namespace {

struct Swing {
  float x, seconds;
};
constexpr Swing kSwings[] = {{-120, 0.8f}, {100, 0.5f}, {-50, 0.4f}, {20, 0.3f}, {-10, 0.2f}};

}  // namespace

Routine MenuRopeAnimationController::CoSwingMenu() {
  Audio().Play("menuRope");
  const float side = random::Int(0, 101) < 50 ? -1 : 1;
  // With side 1, a body at 0 jumps to 200, then goes to -120, 100, -50, 20 and -10.
  menuBody->localPosition.x += 200 * side;
  for (const Swing& swing : kSwings) {
    tween::MoveLocalX(menuBody, swing.x * side, swing.seconds, Ease::InOutSine);
    co_await Seconds{swing.seconds};
  }
  tween::MoveLocalX(menuBody, 0, 0.1f, Ease::InOutSine);
}

}  // namespace bw
