#pragma once

#include <string>

#include "engine/core/service.h"

namespace bw {

// Where the game's online features look. An empty promotion or chat address switches that feature off.
struct Addresses {
  std::string server;
  std::string probe;
  std::string promo;
  std::string chat;
};

// The game as the engine's App runs it: creating it registers the scenes and asks for the first.
class Game : public Service<Game> {
 public:
  explicit Game(Addresses addresses);

  const Addresses& addresses() const { return addresses_; }

 private:
  Addresses addresses_;
};

}  // namespace bw
