#include "game/game.h"

#include "engine/core/scenes.h"

namespace bw {

Game::Game(Addresses addresses) : addresses_(std::move(addresses)) { scenes::LoadAsync("SplashScene"); }

}  // namespace bw
