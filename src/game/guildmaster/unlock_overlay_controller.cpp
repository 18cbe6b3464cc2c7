/*
 * Builds a fresh overlay for every showing, fully transparent, and fades it in. Hiding runs the
 * same routine the other way and ends by destroying the overlay, so whoever holds a reference
 * should not use it after `Hide`.
 */
#include "game/guildmaster/unlock_overlay_controller.h"

#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "engine/platform/terms.h"
#include "game/shell/fonts/font_outline_auto_applier.h"
#include "game/shell/menu/styles.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

void BuildUnlockOverlay(GameObject& root) {
  root.name = "UnlockOverlay";
  auto& overlay = root.Add<UnlockOverlayController>();
  overlay.bg = AddRect(root, kBlack.WithA(0), kBeyondAnyScreen, {0, 0, -10});
  // Taps anywhere are for the sequence, not for the tabs and the carousel. The ways out lie nearer.
  overlay.bg->gameObject().Add<BoxCollider>(kBeyondAnyScreen);
  overlay.shade = AddSprite(root, "guildShade");
  overlay.shade->color.a = 0;
  TextStyle prompt = style::Label(1100, 68);
  prompt.color = kWhite.WithA(0);
  // Counted from the centre: on a screen 1920 high this is 100 - 960 = -860, which is 100 above
  // the bottom edge.
  const int y = 100 - UIUtility::GetScreenHeight() / 2;
  overlay.text = AddOutline(AddText(root, Translate("guildmaster.unlock.desc"), prompt, {0, y, 0}));
}

}  // namespace

UnlockOverlayController& UnlockOverlayController::Show(int layer) {
  auto& overlay = Instantiate<UnlockOverlayController>(BuildUnlockOverlay);
  overlay.StartRoutine(overlay.CoToggleDisplay(true, layer));
  return overlay;
}

// `layer` matters only when showing. While fading out, the parts keep their old sort orders and so
// stay where they were in the stack.
Routine UnlockOverlayController::CoToggleDisplay(bool active, int layer) {
  tween::Fade(bg, active ? 0.5f : 0, 0.5f, Ease::OutSine);
  tween::Fade(shade, active ? 1 : 0, 0.5f, Ease::OutSine);
  tween::Fade(text, active ? 1 : 0, 0.5f, Ease::OutSine);
  if (active) {
    bg->sortingOrder = shade->sortingOrder = layer;
    text->sortingOrder = layer + 1;
  } else {
    // A little longer than the fades, so that they finish before their targets go.
    co_await Seconds{0.6f};
    Destroy(this);
  }
}

}  // namespace bw
