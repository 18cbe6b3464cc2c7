#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

class RecordIO;

// The guild master's work slot. Type and rank mean something only while it has a chest.
struct CurrentUnlock {
  bool hasChest = false;
  // The ID of the heist in which it was won.
  int type = 0;
  // Its value when it was won.
  int rank = 0;

  void Fields(RecordIO& io);
};

// An inventory slot: the same, with a label that nothing reads.
struct Inventory : CurrentUnlock {
  std::string slot;

  void Fields(RecordIO& io);
};

struct Chest {
  static constexpr int kInventorySlots = 4;

  std::vector<CurrentUnlock> currentUnlock;
  std::vector<Inventory> inventory;

  void Fields(RecordIO& io);
};

struct Chests {
  std::vector<Chest> chest;

  void Fields(RecordIO& io);
};

// Keeps the chests that are won and not yet opened. A record that has been read has all five slots.
class ChestDataManager : public Component, public SingleInstance<ChestDataManager> {
 public:
  Chests chests;

  CurrentUnlock& workSlot() { return chests.chest.at(0).currentUnlock.at(0); }
  std::vector<Inventory>& inventory() { return chests.chest.at(0).inventory; }

  void Save() const;
  // Empties every slot.
  void Reset();

 private:
  void Start() override;
};

}  // namespace bw
