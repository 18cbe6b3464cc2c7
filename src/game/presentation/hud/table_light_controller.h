#pragma once

#include <array>

#include "engine/core/game_object.h"

namespace bw {

class TableLightObject;

// Switches the glows on the table under the cells that hold a burning light.
class TableLightController : public Component {
 public:
  // Row by row from the top left.
  std::array<Ref<TableLightObject>, 9> tableLights;

  Routine CoToggleLight(int x, int y, bool active, float delay);
  // The same without a delay. A cell off the board switches nothing.
  void ToggleLight(int x, int y, bool active);
};

}  // namespace bw
