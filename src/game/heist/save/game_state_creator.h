#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Rebuilds a saved heist on the table: run values, deck, equipment slots and board.
class GameStateCreator : public Component {
 public:
  // False, with nothing changed, when there is no sound saved heist: then the caller deals afresh.
  bool CreateGameState();
};

}  // namespace bw
