#pragma once

#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

class RecordIO;

struct StatisticHeistData {
  int heistID = 0;
  int totalGames = 0;
  int win = 0;
  int loss = 0;

  void Fields(RecordIO& io);
};

struct Statistics {
  // In the order in which each heist was first counted.
  std::vector<StatisticHeistData> heistData;
  int chestsOpened = 0;
  int treasuresStolen = 0;

  void Fields(RecordIO& io);
};

// Counts heists, chests and gold. Every update saves.
class StatisticsManager : public Component, public SingleInstance<StatisticsManager> {
 public:
  Statistics statistics;

  void Save() const;
  void UpdateTreasureStolen(int amount);
  void UpdateChestOpened();
  void UpdateHeistData(int heistID, bool won);

 private:
  void Start() override;
};

}  // namespace bw
