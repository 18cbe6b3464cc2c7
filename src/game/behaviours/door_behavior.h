#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// A door or the exit. Dark and unseen it is open; lit or seen it opens only from its lock's side; both, not at all.
class DoorBehavior : public CardComponent {
 public:
  using LockpickDir = LookingDir;

  LockpickDir currentLockpickDir = LockpickDir::left;

  void Setup();
  void UpdateDoorState();
  // From the path's end.
  bool CheckIfDoorIsPassable() const;
};

// A door that the path's end cannot pass, and no gloves climb: it refuses to join the path.
bool IsShutToThePath(const Card& card);

// Refreshes the lock icon of a door, an exit or a chest; any other card has none.
void UpdateLockState(const Card& card);

}  // namespace bw
