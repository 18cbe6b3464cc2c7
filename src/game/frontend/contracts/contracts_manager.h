#pragma once

#include <array>

#include "engine/core/seeded_random.h"
#include "engine/core/single_instance.h"
#include "game/frontend/contracts/contract.h"

namespace bw {

// Keeps the three contracts on offer, and replaces the stale ones with those that every device draws for the day.
class ContractsManager : public Component, public SingleInstance<ContractsManager> {
 public:
  // Thief IDs in slot order.
  using DayThieves = std::array<int, Contracts::kSlotCount>;

  // The local time at launch: the server's, or failing that the device's. Unset while it is being asked for.
  std::optional<DateTime> serverTime;
  Contracts currentContracts;
  std::array<std::optional<SeededRandom>, Contracts::kSlotCount> seededRands;
  DayThieves availableThieves{};
  // The castles that a price may still name. What one generation leaves over stays for the next.
  std::vector<int> availableHeists;

  // Until the launch's first generation the slots may be empty or out of date.
  bool hasGenerated() const { return hasGenerated_; }
  // The slot that was last chosen for play; null when the stored index names none.
  const Contract* CurrentContract() const;

  // Fills the stale slots anew, and saves.
  void GenerateContracts(DateTime currentDate);
  static DayThieves GeneratePossibleContracts(DateTime currentDate);
  void Save() const;

 private:
  void Start() override;
  Routine CoCheckContracts();
  Routine CoGetTime();
  void GetNewContract(int contractID, DateTime currentDate);
  std::string GetUnlockRequirement(int contractID);

  bool hasGenerated_ = false;
};

}  // namespace bw
