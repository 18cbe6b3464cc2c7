#pragma once

#include "engine/core/game_object.h"

namespace bw {

class GameController;
struct GameState;

// Rebuilds a saved heist on the table: run values, deck, equipment slots and board.
class GameStateCreator : public Component {
 public:
  Ref<GameController> GC;

  // False, with nothing changed, when there is no sound saved heist: then the caller deals afresh.
  bool CreateGameState();

 private:
  Routine CoCreateCards();
};

}  // namespace bw
