#pragma once

#include "game/heist/cards/card.h"

namespace bw {

// The base of the rules that sit on a card's object.
class CardComponent : public Component {
 public:
  Ref<Card> card;

 protected:
  void Awake() override { card = Get<Card>(); }
  CardState& state() const { return *card->cardState; }
};

}  // namespace bw
