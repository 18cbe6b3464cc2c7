#pragma once

#include <vector>

#include "game/heist/cards/card_component.h"

namespace bw {

// A dog makes the humans beside it stronger by 1, once each however many dogs there are.
class DogBehavior : public CardComponent {
 public:
  std::vector<int> guardsBuffedByThisCard;

  void BuffGuards();
  // The dog has joined the path or was knocked out. Humans already on the path keep their strength.
  void DebuffGuards();
  // Lets go of the cards that are no longer beside it.
  void UpdateBuffedGuardList();
  // Takes the strength off a card that no dog on the board holds.
  static void DropUnheldBuff(Card& guard);

 private:
  std::vector<Ref<Card>> GetCardsToBuff() const;
  bool CheckIfNextToDog(const Card& guard) const { return card->cell().SideOf(guard.cell()).has_value(); }
  void Release(Card& guard);
};

}  // namespace bw
