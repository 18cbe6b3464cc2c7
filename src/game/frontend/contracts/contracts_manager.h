#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/platform/date_time.h"

namespace bw {

class RecordIO;

// One slot of the contract board. The dates are in DateTime's general form; the last two are empty until it is first
// unlocked.
struct Contract {
  static constexpr int kThiefCount = 10;

  std::string creationDate = "2000-01-01 00:00:00";
  // From 1; 0 until the slot is first filled.
  int thiefID = 0;
  bool isUnlocked = false;
  // The price in stolen goods, "," and the castle that they must come from.
  std::string unlockRequirement;
  std::string endDate;
  std::string unlockDate;

  // The day whose highscore list it counts for.
  DateTime ListDay() const { return DateTime::Parse(isUnlocked ? unlockDate : creationDate).value_or(DateTime()); }

  void Fields(RecordIO& io);
};

struct Contracts {
  static constexpr int kSlotCount = 3;

  std::vector<Contract> contracts = std::vector<Contract>(kSlotCount);

  void Fields(RecordIO& io);
};

// Keeps the three contracts on offer.
class ContractsManager : public Component, public SingleInstance<ContractsManager> {
 public:
  Contracts currentContracts;

  // The slot that was last chosen for play; null when the stored index names none.
  const Contract* CurrentContract() const;

 private:
  void Start() override;
};

}  // namespace bw
