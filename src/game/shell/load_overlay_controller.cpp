/*
 * Fades the black sheet and the indicator together and switches the touch shield with them. The
 * object starts inactive: FadeIn wakes it, and after a fade-out LoadManager puts it back to sleep.
 */
#include "game/shell/load_overlay_controller.h"

#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "game/shell/decor/idle_motion.h"
#include "game/shell/menu/widgets.h"

namespace bw {

void LoadOverlayController::FadeIn(int order) {
  gameObject().SetActive(true);
  overlay->color.a = anim->color.a = 0;
  FadeTo(1, order);
}

void LoadOverlayController::FadeTo(float alpha, int order) {
  // Follows the target alpha, not the current one: touches are blocked from the start of a fade-in
  // and let through from the start of a fade-out.
  shield->enabled = alpha > 0;
  overlay->sortingOrder = order;
  anim->sortingOrder = order + 1;
  tween::Fade(overlay, alpha, kFadeSeconds, Ease::OutSine);
  tween::Fade(anim, alpha, kFadeSeconds, Ease::OutSine);
}

void BuildLoadOverlay(GameObject& root) {
  root.localPosition = {0, 0, -3};
  auto& controller = root.Add<LoadOverlayController>();
  controller.overlay = AddRect(root, kBlack, kBeyondAnyScreen);
  controller.anim = AddSprite(root, "loadIndicator");
  controller.shield = root.AddChild("shield", {0, 0, -5000}).Add<BoxCollider>(kBeyondAnyScreen);
  Animate(controller.anim, {.spin = -150});
  root.SetActive(false);
}

}  // namespace bw
