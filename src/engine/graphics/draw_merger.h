#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/graphics/rect.h"

namespace bw {

// Gathers a frame's draws into as few as it can. A renderer that rasterises on the processor pays some 40 µs for each
// draw however small, and SDL joins only draws that follow one another with the same texture, blending and clip. Order
// matters only where draws overlap, so a draw joins the latest earlier one of its kind that no draw in between
// overlaps; what each pixel receives, and in which order, stays the same.
class DrawMerger {
 public:
  struct Kind {
    // Null for plain colour.
    void* texture = nullptr;
    int blend = 0;
    // In pixels of the output, like the areas.
    Rect clip;

    friend bool operator==(const Kind&, const Kind&) = default;
  };
  struct Draw {
    Kind kind;
    // Within the clip, around each quad: what the draw may paint.
    std::vector<Rect> areas;
  };
  static constexpr std::size_t kNothing = static_cast<std::size_t>(-1);

  // A batch of quads, given by the rectangles around them. Returns the draw, counted in the order of painting, that
  // the batch joins, or kNothing when the clip leaves nothing of it.
  std::size_t Add(const Kind& kind, std::span<const Rect> areas);
  std::span<const Draw> draws() const { return {draws_.data(), used_}; }
  // Keeps the memory for the next frame.
  void Clear() { used_ = 0; }

 private:
  // How many draws back a batch looks for its kind: far enough for a board of cards, and a bound on the work.
  static constexpr std::size_t kLookBack = 64;

  std::vector<Draw> draws_;
  std::size_t used_ = 0;
  std::vector<Rect> clipped_;
};

}  // namespace bw
