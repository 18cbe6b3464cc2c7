#pragma once

#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

class RecordIO;

struct StolenGood {
  int value = 0;
  int heistID = 0;

  void Fields(RecordIO& io);
};

struct StolenGoods {
  std::vector<StolenGood> stolenGoods;

  void Fields(RecordIO& io);
};

using StolenGoodCollection = StolenGoods;

// Keeps the stolen goods that chests have yielded and that pay for contracts.
class StolenGoodsManager : public Component, public SingleInstance<StolenGoodsManager> {
 public:
  // One running total for each heist ID.
  StolenGoods stolenGoods;
  // Each value once, with the heist that first yielded it.
  StolenGoodCollection stolenGoodCollection;

  void Save() const;
  void Add(int value, int heistID);
  // May leave a negative total.
  void RemoveAmountOfStolenGoodsFromHeist(int amount, int heistID) { ChangeTotal(heistID, -amount); }

  // Of the castles alone.
  int GetTotalAmountOfStolenGoods() const;
  int GetTotalAmountOfStolenGoodsFromHeist(const std::vector<int>& heistIDs) const;
  // How many of those heists' totals equal `value`.
  int GetAmountOfStolenGoodsFromHeistsWithValue(const std::vector<int>& heistIDs, int value) const;

 private:
  void Start() override;
  void ChangeTotal(int heistID, int by);
};

}  // namespace bw
