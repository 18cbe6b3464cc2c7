#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Card;

// Plays an equipment card on the card that it was dropped on.
class AbilityController : public Component {
 public:
  // Checks the drop before its first wait, so start it before the targets' marks are reset.
  Routine CoUseAbilityCard(Ref<Card> abilityCard, Ref<Card> targetCard);
};

}  // namespace bw
