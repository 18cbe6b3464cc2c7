#pragma once

#include "engine/core/single_instance.h"
#include "game/heist/save/game_state.h"

namespace bw {

// Keeps a running castle heist in the preference store, so that it survives the end of the app.
class GameStateManager : public Component, public SingleInstance<GameStateManager> {
 public:
  // The record last written or read.
  GameState gameState;

  void SaveGameState();
  // Reads the saved heist of the current mode and castle. False when there is none or it is damaged; a damaged one
  // is not offered again.
  bool RestoreGameState();
  // Gives the running heist up: it is neither continued nor offered at the next start.
  static void ForgetGameState();

 private:
  void Awake() override { RegisterForApp(); }
};

}  // namespace bw
