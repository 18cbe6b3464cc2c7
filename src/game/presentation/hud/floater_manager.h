#pragma once

#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "game/presentation/cardview/card_ui_utility.h"

namespace bw {

// Pops short labels up over cards. A card shows one label at a time; later ones wait their turn.
class FloaterManager : public Component {
 public:
  // "!" and "?" become the alert and the suspicion icon. The text is already translated.
  void AddFloater(const std::string& floaterText, NamedColor floaterTextColorType, NamedColor floaterColorType,
                  Vec3 floaterPos, int cardID);
  // The usual label: on black, over that card.
  void AddFloater(const std::string& floaterText, NamedColor floaterTextColorType, const Card& card);
  bool CheckIfLastFloaterIDIsActive(int floaterID) const;

  // For the labels: one takes its card's turn when that is free, and gives it up as it starts to fade.
  bool Claim(int cardID, const Component& label);
  void Release(int cardID) { activeFloaters_.erase(cardID); }

 private:
  // By card ID. A label that goes with its pool at the heist's end frees its card, too.
  std::map<int, Lifetime> activeFloaters_;
};

}  // namespace bw
