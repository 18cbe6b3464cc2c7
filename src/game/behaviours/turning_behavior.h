#pragma once

#include <vector>

#include "game/behaviours/looking_behavior.h"

namespace bw {

// Turns a looker a quarter toward a card that stirs beside it, and back when that card leaves the path.
class TurningBehavior : public CardComponent {
 public:
  // A guard notices only a lit card.
  enum class TurningType { Guard, Dog, Owl };

  explicit TurningBehavior(TurningType type) : turningType(type) {}

  TurningType turningType;
  // For each turn, oldest first: the card that caused it, and where the looker looked before.
  std::vector<int> LookingDirChangedByCards;
  std::vector<std::vector<LookingDir>> previousLookingDirs;

  void CheckSelectedCard(const Card& selectedCard, bool delayed);
  // Makes one of the proposed turns and records it under that card.
  void UpdateLookingDir(const Card& selectedCard, const std::vector<NewLookingDir>& newLookingDirs);
  // Undoes the turns that this card caused, if any.
  void CoUpdateSightDirAfterDeselect(const Card& cardToCheck);

 private:
  LookingBehavior& sight() const { return *Get<LookingBehavior>(); }
  std::vector<NewLookingDir> ProposeTurns(LookingDir side) const;
};

}  // namespace bw
