#pragma once

#include <vector>

#include "game/heist/cards/card_component.h"

namespace bw {

// How far above a looker's centre its "?" and "!" appear.
inline constexpr float kHeadHeight = 185;

// A proposed turn of one looking direction.
struct NewLookingDir {
  LookingDir newLookingDir;
  LookingDir oldLookingDir;
};

// Where a looker looks, and whom it sees there. Sight reaches one cell.
class LookingBehavior : public CardComponent {
 public:
  using LookingDir = bw::LookingDir;
  // A guard sees only what is lit, an owl everything.
  enum class LookingType { Guard, Owl };

  explicit LookingBehavior(LookingType type) : lookingType(type) {}

  LookingType lookingType;
  // One as a rule, two for an overseer, none when blinded.
  std::vector<LookingDir> currentLookingDirs;

  // Faces the inside of the board.
  void Setup();
  bool Looks(LookingDir dir) const;
  bool LooksAt(Cell cell) const;
  // Whether that cell lies right behind one of its gazes.
  bool LooksAwayFrom(Cell cell) const;
  // Whether a step from that cell is a free sneak: it is blind, or dark and has its only gaze turned away.
  bool MissesApproachFrom(Cell cell) const;

  std::vector<Ref<Card>> GetCurrentlyAffectedCards() const;
  // Records the cards in sight and reveals those that it can make out.
  void UpdateLooking();
  void ClearCardsForCurrentLookingDir();
  // Looks that way instead: what comes into sight is revealed, and what drops out of it is tested again.
  void TurnTo(std::vector<LookingDir> dirs);
  LookingDir GetNewLookingDir(const Card& newCardToLookAt) const;
  void ChangeLookingDirToDir(LookingDir newDir) { TurnTo({newDir}); }
  // Looks only toward that card, and wonders.
  void ChangeLookingDirToCard(const Card& newCardToLookAt);
  void ShowSuspicion();

 private:
  void SetupLookingDirections();
};

}  // namespace bw
