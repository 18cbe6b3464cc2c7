#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/presentation/cardview/card_ui_utility.h"

namespace bw {

// Pops short labels up over cards. A card shows one label at a time; later ones wait their turn.
class FloaterManager : public Component {
 public:
  // The IDs of the cards whose label is showing.
  std::vector<int> activeFloaters;

  // "!" and "?" become the alert and the suspicion icon. The text is already translated.
  void AddFloater(const std::string& floaterText, NamedColor floaterTextColorType, NamedColor floaterColorType,
                  Vec3 floaterPos, int cardID);
  // The usual label: on black, over that card.
  void AddFloater(const std::string& floaterText, NamedColor floaterTextColorType, const Card& card);
  bool CheckIfLastFloaterIDIsActive(int floaterID) const;
};

}  // namespace bw
