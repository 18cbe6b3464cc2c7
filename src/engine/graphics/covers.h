#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/graphics/rect.h"

namespace bw {

// The pixels that a later quad paints over whole, so that the quads under them need not paint them. A renderer that
// rasterises on the processor pays for every layer of every pixel, and most of a glow or a shadow on the board lies
// under a card.
class Covers {
 public:
  // A point of a convex piece, in pixels of the output, with its point of the picture.
  struct Corner {
    Vec2 at;
    Vec2 uv;
  };
  // Convex, going round. Cutting a quad or an octagon by upright rectangles leaves no piece with more than twelve
  // corners.
  struct Piece {
    std::array<Corner, 16> corners;
    int count = 0;

    // Skips a corner that repeats the last, as a line through a corner gives, and any beyond the last that it holds.
    void Add(const Corner& corner);
    Rect Bounds() const;
    float Area() const;
  };

  // Before the quads are placed, in the order of painting.
  void Clear() { covers_.clear(); }
  // Quad `index` paints every pixel of `area` over whole.
  void Add(std::size_t index, const Rect& area);
  // The pieces of `shape`, which is quad `index`, that no later quad covers: `shape` itself when none does.
  void Uncover(std::size_t index, const Piece& shape, std::vector<Piece>& pieces);

 private:
  struct Cover {
    std::size_t index;
    Rect area;
  };

  std::vector<Cover> covers_;
  std::vector<Piece> cut_;
};

}  // namespace bw
