/*
 * Finds the light under a cell and switches it, at once or after a delay.
 */
#include "game/presentation/hud/table_light_controller.h"

#include "game/presentation/hud/table_light_object.h"

namespace bw {

Routine TableLightController::CoToggleLight(int x, int y, bool active, float delay) {
  if (delay != 0) co_await Seconds{delay};
  ToggleLight(x, y, active);
}

void TableLightController::ToggleLight(int x, int y, bool active) {
  constexpr int kSide = 3;
  // Column 2 of row 1 is light 1 * 3 + 2 = 5.
  if (x >= 0 && x < kSide && y >= 0 && y < kSide) tableLights[y * kSide + x]->ToggleLight(active);
}

}  // namespace bw
