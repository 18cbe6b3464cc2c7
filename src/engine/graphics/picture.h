#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/graphics/rect.h"

namespace bw {

// Rows of premultiplied 0xAARRGGBB pixels, from the top left.
struct Bitmap {
  glm::ivec2 size{0, 0};
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

// Whatever can become a texture. It is asked for pixels only when it is drawn, and only for as many as are needed.
// Always owned by a shared_ptr: its textures go when it does.
class Picture : public std::enable_shared_from_this<Picture> {
 public:
  virtual ~Picture() = default;

  // What it covers, in units from its pivot.
  Rect bounds;
  // Every pixel is solid, so it needs no blending.
  bool isOpaque = false;
  // It looks its best with its pixels exactly on the screen's.
  bool prefersPixelGrid = false;

  // The picture at that size in pixels, or smaller if it has no more detail. Empty when that fails.
  virtual Bitmap Rasterize(glm::ivec2 size) const = 0;
};

}  // namespace bw
