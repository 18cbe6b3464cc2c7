/*
 * Tracks insignia gathered towards an unlock. Collect counts those of the right type, and
 * WantsInsignia tells whether any requirement in a list still lacks some.
 */
#include "game/shell/data/unlock_requirement.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/shell/data/record.h"
#include "game/shell/game_mode.h"

namespace bw {

bool UnlockRequirement::Collect(int type) {
  if (type != insigniaTypeNeeded) return false;
  // Counting goes on past the amount needed; 6 of 5 is still met.
  insigniaAmountCollected = SaturatingAdd(insigniaAmountCollected, 1);
  return true;
}

void UnlockRequirement::Fields(RecordIO& io) {
  // The numbers are stored as texts, such as "3".
  io.Quoted("insigniaTypeNeeded", insigniaTypeNeeded)
      .Quoted("insigniaAmountNeeded", insigniaAmountNeeded)
      .Quoted("insigniaAmountCollected", insigniaAmountCollected)
      .Require(IsCastle(insigniaTypeNeeded), "an insignia is of no castle");
}

// An empty list wants nothing.
bool WantsInsignia(const std::vector<UnlockRequirement>& requirements, int type) {
  return std::ranges::any_of(requirements, [type](const UnlockRequirement& requirement) {
    return requirement.insigniaTypeNeeded == type && !requirement.IsMet();
  });
}

}  // namespace bw
