#pragma once

namespace bw {

class RecordIO;

// So many insignia of one type, towards a locked castle or equipment card. The type is the index of the castle whose
// chests drop it.
struct UnlockRequirement {
  int insigniaTypeNeeded = 0;
  int insigniaAmountNeeded = 0;
  int insigniaAmountCollected = 0;

  bool IsMet() const { return insigniaAmountCollected >= insigniaAmountNeeded; }
  bool Wants(int type) const { return insigniaTypeNeeded == type && !IsMet(); }
  void Fields(RecordIO& io);
};

using HeistUnlockRequirement = UnlockRequirement;

}  // namespace bw
