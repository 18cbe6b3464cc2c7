#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"

namespace bw {

class RecordIO;

struct Thief {
  int ID = 0;
  // Forms the terms "cardType." + name and "contract.desc." + name.
  std::string name;
  // The loadout for this thief's contracts; see loadout.h.
  std::string selectedEquipmentCards;

  void Fields(RecordIO& io);
};

struct Thieves {
  static constexpr int kCount = 11;

  // By ID: the player's own thief, then the ten contract thieves.
  std::vector<Thief> thief;

  void Fields(RecordIO& io);
};

// Keeps the thieves and the loadouts chosen for them.
class ThiefDataManager : public Component, public SingleInstance<ThiefDataManager> {
 public:
  Thieves thieves;

  void Save() const;
  int GetProgress() const { return static_cast<int>(thieves.thief.size()); }

 private:
  void Start() override;
};

}  // namespace bw
