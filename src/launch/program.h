#pragma once

#include <memory>
#include <optional>

#include "engine/app.h"
#include "game/game.h"
#include "launch/options.h"

namespace bw {

class ScoreServer;

// Puts the three layers together: the engine, the embedded score server unless another is named, and the game.
class Program {
 public:
  // Needs a screen size. Throws std::runtime_error, with a line for the player, when the game cannot run.
  Program(Options options, const Surroundings& surroundings);
  ~Program();

  // Starts the game: the next frame opens its first scene.
  void Launch();
  App& app() { return *app_; }

 private:
  Addresses addresses_;
  std::unique_ptr<ScoreServer> server_;
  std::optional<Game> game_;
  std::optional<App> app_;
};

}  // namespace bw
