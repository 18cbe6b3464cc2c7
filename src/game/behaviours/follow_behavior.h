#pragma once

#include <vector>

#include "game/heist/cards/card_component.h"

namespace bw {

// A suspicious or alarmed looker steps into the cell of the card that roused it, once that card has gone.
class FollowBehavior : public CardComponent {
 public:
  // It follows the last.
  std::vector<int> cardToFollowIDs;

  // Starts to follow that card, and shows in what mood.
  void Rouse(const Card& cause, CardAnimationType mood, bool delayed);
  // Undoes Rouse, if that card is the one that it follows.
  void Calm(const Card& cause);
  // Whether it would step into that card's cell.
  bool Follows(int id) const;
  // Takes a free cell at once, and slides there.
  void CoFollow(Cell to);
};

}  // namespace bw
