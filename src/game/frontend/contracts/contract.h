#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"

namespace bw {

class RecordIO;

// One slot of the contract board. The dates are local, in DateTime's general form; the last two are empty until it is
// first unlocked.
struct Contract {
  static constexpr int kThiefCount = 10;
  static constexpr std::chrono::hours kDuration{24};

  std::string creationDate = "2000-01-01 00:00:00";
  // From 1; 0 until the slot is first filled.
  int thiefID = 0;
  bool isUnlocked = false;
  // A ContractPrice.
  std::string unlockRequirement;
  std::string endDate;
  std::string unlockDate;

  void Unlock(DateTime now);
  // The day whose deck it is played with and whose list it is ranked on: that of its unlocking, or until then that of
  // its offer.
  DateTime ListDay() const;
  // Whether its time is over, or any of it is unreadable.
  bool IsStale(DateTime now) const;

  void Fields(RecordIO& io);
};

struct Contracts {
  static constexpr int kSlotCount = 3;

  std::vector<Contract> contracts = std::vector<Contract>(kSlotCount);

  void Fields(RecordIO& io);
};

// The day's DateSeed with the slot appended: 17 March 2024, slot 2, gives 20243172.
int ContractSeed(DateTime date, int slot);

}  // namespace bw
