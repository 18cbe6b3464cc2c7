#pragma once

#include "game/heist/cards/card_type.h"

namespace bw {

// One equipment slot of a saved heist.
struct SavedSlot {
  bool hasCard = false;
  CardType cardType = CardType::Player;
  int value = 0;
};

struct GameState {};

}  // namespace bw
