#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace bw::scenes {

// A scene is a template whose root stands at the world's origin, the centre of the screen.
void Register(std::string name, Template build);
// Replaces the active scene at the start of the next frame. A later request in the same frame wins.
void LoadAsync(std::string name);
const std::string& ActiveName();

}  // namespace bw::scenes
