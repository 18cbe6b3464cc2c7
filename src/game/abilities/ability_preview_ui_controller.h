#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Card;

// Marks the legal targets of an equipment card while it is dragged, and the card itself while it is over one.
class AbilityPreviewUIController : public Component {
 public:
  // The marked card that the dragged one is over.
  Ref<Card> currentHighlightedCard;

  void HighlightTargetCardsForAbility(Ref<Card> abilityCard);
  // `target` is the object under the finger, or null.
  void HighlightAbilityCardForTarget(Ref<Card> abilityCard, GameObject* target);
  void ResetHighlights(Ref<Card> abilityCard);
};

}  // namespace bw
