#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/graphics/rect.h"

namespace bw {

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
  // Rasterize may run on any thread.
  bool isThreadSafe = false;

  // The picture at that size in pixels, or smaller if it has no more detail. Empty when that fails.
  virtual Bitmap Rasterize(glm::ivec2 size) const = 0;
};

}  // namespace bw
