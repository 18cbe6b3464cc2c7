/*
 * Turns a looker toward a card that stirs beside it and keeps the turns as a stack.
 * CheckSelectedCard decides whether the card is noticed, ProposeTurns lists the possible turns,
 * and UpdateLookingDir makes one. The causing card and the earlier directions are pushed and
 * popped together, so both lists must keep the same length.
 */
#include "game/behaviours/turning_behavior.h"

#include "engine/core/random.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/looker_voice.h"

namespace bw {

void TurningBehavior::CheckSelectedCard(const Card& selectedCard, bool delayed) {
  const std::optional<LookingDir> side = card->cell().SideOf(selectedCard.cell());
  if (!side || state().turnedByNoiseArrow) return;
  if (turningType == TurningType::Guard && !selectedCard.cardState->isIlluminated) return;
  const std::vector<NewLookingDir> turns = ProposeTurns(*side);
  if (turns.empty()) return;

  Get<FollowBehavior>()->Rouse(selectedCard, CardAnimationType::distract, delayed);
  PlayLookerSound(card->cardType, "SuspicousVoice");
  sight().ShowSuspicion();
  UpdateLookingDir(selectedCard, turns);
}

std::vector<NewLookingDir> TurningBehavior::ProposeTurns(LookingDir side) const {
  using enum LookingDir;
  if (sight().Looks(side)) return {};
  const std::vector<LookingDir>& dirs = sight().currentLookingDirs;
  std::vector<NewLookingDir> turns;
  for (const LookingDir dir : dirs) {
    // Only a gaze at right angles can turn, so a card directly behind a single gaze goes
    // unnoticed. Two proposals need both gazes on one axis: dealt up and down, a card on the right
    // replaces up, and one on the left replaces down.
    if (IsVertical(dir) != IsVertical(side)) turns.push_back({side, dir});
  }
  // An overseer still looking both ways as it was dealt leaves nothing to chance.
  if (turns.size() == 2 && (dirs[0] == up || dirs[0] == left)) return {turns[side == right || side == down ? 0 : 1]};
  return turns;
}

void TurningBehavior::UpdateLookingDir(const Card& selectedCard, const std::vector<NewLookingDir>& newLookingDirs) {
  std::vector<LookingDir> dirs = sight().currentLookingDirs;
  LookingDirChangedByCards.push_back(selectedCard.ID());
  previousLookingDirs.push_back(dirs);

  // The list must not be empty, or at() throws; both callers check that first.
  const NewLookingDir turn = newLookingDirs.size() > 1 ? random::Pick(newLookingDirs) : newLookingDirs.at(0);
  std::erase(dirs, turn.oldLookingDir);
  dirs.push_back(turn.newLookingDir);
  sight().TurnTo(std::move(dirs));
}

// One card can have caused several turns in a row, for example by stirring and then springing as a
// noise trap. The loop goes back to the directions from before the first of them.
void TurningBehavior::CoUpdateSightDirAfterDeselect(const Card& cardToCheck) {
  // Cards leave in the reverse order of their joining, so this card's turns are the newest.
  while (!LookingDirChangedByCards.empty() && LookingDirChangedByCards.back() == cardToCheck.ID()) {
    Get<FollowBehavior>()->Calm(cardToCheck);
    sight().TurnTo(std::move(previousLookingDirs.back()));
    LookingDirChangedByCards.pop_back();
    previousLookingDirs.pop_back();
  }
}

}  // namespace bw
