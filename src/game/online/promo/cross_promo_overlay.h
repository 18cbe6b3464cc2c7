#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace bw {

class Image;

// A promotion's picture over the dimmed game. A tap on it opens `clickUrl` and destroys the overlay; one on its top
// right 160 by 160 pixels, where the picture is to draw its own cross, only destroys it.
void BuildCrossPromoOverlay(GameObject& root, std::shared_ptr<const Image> picture, std::string clickUrl,
                            float dimAlpha);

}  // namespace bw
