#pragma once

#include <vector>

#include "game/heist/cards/card.h"

namespace bw {

// A path as a player would judge it before trying it: light and approach are counted, alarms and turns are not.
struct PlannedPath {
  std::vector<Card*> cards;
  int stealth = 0;
  int gold = 0;
  bool takesChest = false;
  float worth = 0;
};

// Every path that looks as if it could be walked on the present board, best first. The board's own path must be empty.
std::vector<PlannedPath> PlanPaths();

}  // namespace bw
