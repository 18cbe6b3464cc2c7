#pragma once

#include <string_view>

#include "game/heist/cards/card_type.h"

namespace bw {

class Card;

// How an equipment card meets its target.
enum class Contest {
  // Played on the thief: it is spent whole.
  None,
  // A card that is spent fades away on its target.
  Fading,
  // A card that is spent vanishes at once.
  Quick,
  // As Quick, but it rests on its target while the water flies.
  WaterArrow,
};

struct AbilityRule {
  Contest contest;
  // The template of its effect clip; empty when it has none.
  std::string_view clip;
  // From a contest that is won or tied to the effect, in seconds.
  float effectDelay = 0;
};

// For the thirteen equipment types only.
const AbilityRule& RuleOf(CardType ability);

// Whether a card from the slots may be played on that card of the board. A chest never may.
bool IsLegalTarget(const Card& abilityCard, const Card& target);

}  // namespace bw
