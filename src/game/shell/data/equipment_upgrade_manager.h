#pragma once

#include "engine/core/single_instance.h"
#include "game/heist/cards/card_type.h"

namespace bw {

// Decides whether something done in a heist completes an equipment card's task.
class EquipmentUpgradeManager : public Component, public SingleInstance<EquipmentUpgradeManager> {
 public:
  // Counts only outside the tutorial, for an unlocked card whose earlier tasks are all claimed. It then saves and drops
  // a banner into the heist.
  void ReportUpgradeComplete(CardType type, int task);

 private:
  void Start() override { RegisterForApp(); }
};

}  // namespace bw
