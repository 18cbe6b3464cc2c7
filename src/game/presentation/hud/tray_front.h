#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Keeps the tray's front wall just above the cards that stand in it, whatever bands they take, and so below a card
// that has been lifted out.
class TrayFront : public Component {
 private:
  void LateUpdate() override;
};

}  // namespace bw
