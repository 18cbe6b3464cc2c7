#pragma once

#include "game/heist/cards/card_component.h"

namespace bw {

// Decides from a card's watchers whether it is seen.
class CardVisibilityController : public CardComponent {
 public:
  void ToggleVisibility(bool visible);
  void UpdateVisibility();
  // May only hide: one of its watchers has just joined the path.
  void CheckVisibility();

 private:
  bool IsSeen() const;
};

// Tests again whether the cards with these IDs are seen. Cards on the path stay as they joined it.
void UpdateVisibilityOffPath(const std::vector<int>& ids);

}  // namespace bw
