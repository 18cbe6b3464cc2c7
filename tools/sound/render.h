#pragma once

#include "sound/recipe_book.h"
#include "sound/wave.h"

namespace bw::bake {

// Makes the layers of a sound, mixes them, and brings the whole to its length and level.
Wave Render(const Sound& sound);

}  // namespace bw::bake
