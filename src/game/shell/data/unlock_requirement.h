#pragma once

#include <vector>

namespace bw {

class RecordIO;

// So many insignia of one type, towards a locked castle or equipment card. The type is the index of the castle whose
// chests drop it.
struct UnlockRequirement {
  int insigniaTypeNeeded = 0;
  int insigniaAmountNeeded = 0;
  int insigniaAmountCollected = 0;

  bool IsMet() const { return insigniaAmountCollected >= insigniaAmountNeeded; }
  void Fields(RecordIO& io);
};

using HeistUnlockRequirement = UnlockRequirement;

bool WantsInsignia(const std::vector<UnlockRequirement>& requirements, int type);

}  // namespace bw
