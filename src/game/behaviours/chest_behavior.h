#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// A chest's value is the stealth that it takes to carry it off. Its lock is only for show.
class ChestBehavior : public CardComponent {
 public:
  using LockpickDir = LookingDir;

  LockpickDir currentLockpickDir = LockpickDir::up;
  int stealthRequirement = 1;

  // Gives the chest the value `stealthRequirement`, whatever it was dealt with.
  void Setup();
  void UpdateChestState();
};

}  // namespace bw
