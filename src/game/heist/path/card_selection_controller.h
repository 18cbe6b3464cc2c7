#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "game/heist/path/exposure_snapshot.h"

namespace bw {

class Card;

// Lets cards join the path, with all that the board does about it, and takes them off again with the exact undo.
// Both expect closed input, and end in a preview that opens it.
class CardSelectionController : public Component {
 public:
  // The multiplier after each path card joined.
  std::vector<int> multiplierList;

  // The entry gate: a shut door refuses, a chest is weighed, a trap springs or is disarmed.
  Routine CoCheckPreviewForCard(Ref<Card> cardToCheck);
  // Cuts the path at this card. The first and the last card go too; one in the middle stays.
  Routine CoDeselectCard(Ref<Card> cardToDeselect);

 private:
  Routine CoRefuseDoor(Ref<Card> door);
  void WeighChest(Card& chest);
  Routine CoMeetTrap(Ref<Card> trap);
  void PreviewForCard(Card& card);
  void TakeOutOfPlay(Card& card);
  void LetLookersReact(Card& card);
  bool CheckIfEnemyIsWatchingInPlayerDirection(const Card& enemy) const;
  void CoAddCardToSeletedCards(Card& cardToAdd);
  int GetCurrentMultiplier(const Card& toCard);
  void AdvanceTutorial(const Card& joined);
  bool CheckIfTutorialCanAdvance() const;

  void LowerLeavingCards(size_t stopAt);
  Routine CoUndoReactions(Ref<Card> card);
  Routine CoRemoveCardFromSelectedCards(Ref<Card> cardToRemove, bool isDelayed, bool canUpdatePreview);

  // The board as it stood when the path last had that many cards.
  std::array<ExposureSnapshot, kCellCount> exposureAtLength_;
};

// The lookers answer a disturbance at this card: those that watch it raise the alarm, then those beside it turn.
void DisturbLookers(Card& card, bool delayed);

}  // namespace bw
