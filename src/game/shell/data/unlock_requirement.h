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
  // Counts one insignia if it is of the type needed, and answers whether it was.
  bool Collect(int type);
  void Fields(RecordIO& io);
};

using HeistUnlockRequirement = UnlockRequirement;

bool WantsInsignia(const std::vector<UnlockRequirement>& requirements, int type);

}  // namespace bw
