#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"

namespace bw {

// Shows a downloaded picture as large as fits the box, in its own proportions.
inline void ShowFitted(Sprite& sprite, std::shared_ptr<const Image> image, Vec2 box) {
  const Vec2 room = box / Vec2{image->width(), image->height()};
  sprite.gameObject().SetScale(std::min(room.x, room.y));
  sprite.SetImage(std::move(image));
}

}  // namespace bw
