/*
 * Adds a round button that opens the more-games panel, one at a time.
 */
#include "game/online/promo/cross_promo_button_controller.h"

#include "game/online/promo/cross_promo_ui_controller.h"
#include "game/shell/menu/widgets.h"

namespace bw {

void CrossPromoButtonController::CoToggleDisplay(bool isVisible) {
  // While the Ref still points to a panel, further presses are ignored and no second panel is
  // stacked on it.
  if (!isVisible || crossPromoUIController) return;
  crossPromoUIController = Instantiate<CrossPromoUIController>(BuildCrossPromoUI);
  crossPromoUIController->Display();
}

Button& AddMoreGamesButton(GameObject& parent, Vec3 at, int order) {
  Button& button = AddRoundButton(parent, "iconHeart", at, order);
  auto& controller = button.gameObject().Add<CrossPromoButtonController>();
  // The controller sits on the button's own object, so the captured reference lasts as long as the
  // button does.
  button.Bind("Toggle", controller, [&controller] { controller.Toggle(true); });
  return button;
}

}  // namespace bw
