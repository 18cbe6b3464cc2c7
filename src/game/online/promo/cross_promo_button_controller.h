#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class CrossPromoUIController;

// The main menu's heart, which opens the more-games panel.
class CrossPromoButtonController : public Component {
 public:
  Ref<CrossPromoUIController> crossPromoUIController;

  // Only ever opens it; the panel closes itself.
  void Toggle(bool isVisible) { CoToggleDisplay(isVisible); }

 private:
  void CoToggleDisplay(bool isVisible);
};

// A round button, bound to "Toggle".
Button& AddMoreGamesButton(GameObject& parent, Vec3 at, int order);

}  // namespace bw
