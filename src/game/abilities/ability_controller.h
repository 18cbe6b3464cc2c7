#pragma once

#include "engine/core/game_object.h"
#include "game/heist/cards/card_type.h"

namespace bw {

class Card;

// Plays an equipment card on the card that it was dropped on: the flight, the contest of their values, the effect,
// and the board's re-evaluation.
class AbilityController : public Component {
 public:
  // Checks the drop before its first wait, so start it before the targets' marks are reset.
  Routine CoUseAbilityCard(Ref<Card> abilityCard, Ref<Card> targetCard);
  // A hiding place or an exit shows no value, and so costs nothing. It keeps the 0 whether or not a card is played.
  static void CheckCardWithoutValue(Card& card);

 private:
  Routine CoPlay(Ref<Card> abilityCard, Ref<Card> targetCard);
  Routine CoLoseContest(Ref<Card> abilityCard, Ref<Card> targetCard);
  Routine CoWinContest(Ref<Card> abilityCard, int cost);
  // The shake, sound, sparks and clip that every ability shows. By then the card may be back in its pool.
  Routine CoAbilityEffect(Vec3 target, CardType ability);
  // `value` is what the equipment card brought.
  Routine CoApply(CardType ability, int value, Ref<Card> target);

  // The effects that take time (ability_effects.cpp).
  Routine CoWaterArrow(Ref<Card> target);
  Routine CoRopeArrow(Ref<Card> target);
  Routine CoBlackJack(Ref<Card> target);
};

}  // namespace bw
