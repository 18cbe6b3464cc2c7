#pragma once

#include <vector>

#include "engine/core/component.h"

namespace bw {

class Card;

// Hands out the IDs by which cards know each other. None is used twice in a scene.
class CardIDManager : public Component {
 public:
  int ID = 1;

  int GetNewCardID() { return ++ID; }
  // Null unless that card is on the board.
  Card* GetCardByID(int id) const;
};

// The board cards with these IDs, in that order.
std::vector<Ref<Card>> CardsWithIDs(const std::vector<int>& ids);
bool HasID(const std::vector<int>& ids, int id);
// Appends it unless it is there.
void AddID(std::vector<int>& ids, int id);

}  // namespace bw
