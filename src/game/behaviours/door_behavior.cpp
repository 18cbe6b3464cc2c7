/*
 * Decides whether a door lets the path through, and refreshes the lock icons of doors and chests.
 */
#include "game/behaviours/door_behavior.h"

#include "engine/core/random.h"
#include "game/behaviours/chest_behavior.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {

void DoorBehavior::Setup() { currentLockpickDir = random::Pick(kSides); }

void DoorBehavior::UpdateDoorState() { card->cardUI->UpdateCardLockpickUI(); }

bool DoorBehavior::CheckIfDoorIsPassable() const {
  // Equal flags settle it without the lock: neither lit nor seen is open, both is shut. With just
  // one of them, the path has to end in the cell that the lock faces.
  if (state().isIlluminated == state().isVisible) return !state().isIlluminated;
  return card->cell().Toward(currentLockpickDir) == Table().PathEnd().cell();
}

bool IsShutToThePath(const Card& card) {
  const CardState& state = *card.cardState;
  return state.isDoor && !state.hasClimbingGloves && !card.Get<DoorBehavior>()->CheckIfDoorIsPassable();
}

void UpdateLockState(const Card& card) {
  if (card.cardState->isDoor) card.Get<DoorBehavior>()->UpdateDoorState();
  if (card.Is(CardType::Chest)) card.Get<ChestBehavior>()->UpdateChestState();
}

}  // namespace bw
