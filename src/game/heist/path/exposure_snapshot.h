#pragma once

#include "game/heist/grid.h"

namespace bw {

// What each card of the board is worth and whether it is seen. Light and sight cannot always be run backwards (a value
// stops falling at 0, and light wipes a skill card's), so taking cards off the path ends by putting these back.
class ExposureSnapshot {
 public:
  void Take();
  // No card may have changed its cell since. The next preview shows the values.
  void Restore() const;

 private:
  struct Exposure {
    int currentValue = 0;
    bool isVisible = false;
  };

  Grid<Exposure> cards_;
};

}  // namespace bw
