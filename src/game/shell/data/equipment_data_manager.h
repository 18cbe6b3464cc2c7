#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single_instance.h"
#include "game/shell/data/unlock_requirement.h"

namespace bw {

// One task: completed in a heist, then claimed at the guild master for a level.
struct Upgrade {
  bool isCompleted = false;
  bool isUpgraded = false;

  void Fields(RecordIO& io);
};

struct EquipmentCard {
  int ID = 0;
  // The name of its card type.
  std::string name;
  // The value that it is dealt with.
  int level = 0;
  int maxLevel = 0;
  bool isUnlocked = false;
  std::vector<UnlockRequirement> unlockRequirements;
  std::vector<Upgrade> upgrade;

  void Fields(RecordIO& io);
};

struct Equipment {
  static constexpr int kCount = 12;

  // By ID.
  std::vector<EquipmentCard> equipmentCards;

  void Fields(RecordIO& io);
};

// Keeps the equipment cards' levels, locks and tasks.
class EquipmentDataManager : public Component, public SingleInstance<EquipmentDataManager> {
 public:
  Equipment equipment;

  void Save() const;
  // In decimal; empty when no card has that name.
  std::string GetIDForEquipmentByName(std::string_view name) const;

  bool CheckIfCanDropInsigniaOfType(int type) const;
  // Counts it on every locked card. Unlocking is the guild master's step.
  void AddInsignia(int type);
  // One for each unlocked card, and for each of its completed and each of its claimed tasks.
  int GetProgress() const;

 private:
  void Start() override;
};

}  // namespace bw
