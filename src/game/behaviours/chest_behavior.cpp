/*
 * Deals a chest its lock side and its value, then refreshes its lock icon.
 */
#include "game/behaviours/chest_behavior.h"

#include "engine/core/random.h"
#include "game/heist/contract_thief.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {
namespace {

constexpr int kShrinkingChestStart = 20;

}  // namespace

void ChestBehavior::Setup() {
  // Up is in the list from the start, so there is always a side to pick. The side columns drop the
  // direction that would point off the board: column 0 leaves up and right.
  std::vector sides = {LockpickDir::up};
  if (card->x < kBoardWidth - 1) sides.push_back(LockpickDir::right);
  if (card->x > 0) sides.push_back(LockpickDir::left);
  currentLockpickDir = random::Pick(sides);

  if (IsPlaying(ContractThief::ShrinkingChests)) stealthRequirement = kShrinkingChestStart;
  state().value = state().currentValue = stealthRequirement;
  card->UpdateCardUI();
  UpdateChestState();
}

void ChestBehavior::UpdateChestState() { card->cardUI->UpdateChestLockpickUI(); }

}  // namespace bw
