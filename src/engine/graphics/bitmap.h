#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// Rows of premultiplied 0xAARRGGBB pixels, from the top left.
struct Bitmap {
  Bitmap() = default;
  // Transparent.
  explicit Bitmap(glm::ivec2 pixelSize) : size(pixelSize), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  // From the bytes of a PNG or JPEG file, whose size it trusts. Empty when they are damaged.
  static Bitmap Decode(std::string_view bytes);
  std::string EncodePng() const;
  // Scaled down to at most that size.
  Bitmap ShrunkTo(glm::ivec2 limit) const;

  // For each corner, bottom left, bottom right, top right and top left: how far along the edges from it a diagonal
  // can be drawn with nothing on its side. No pixel (x, y) counted from that corner with x + y below it holds any
  // colour. At most half the shorter side.
  std::array<int, 4> EmptyCorners() const;
  // How far in from the edges the picture hides whatever lies under it: every pixel at least that far from each edge
  // is opaque. Half the shorter side or more when none is.
  int OpaqueInset() const;

  bool empty() const { return pixels.empty(); }
  int pitch() const { return size.x * 4; }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  glm::ivec2 size{0, 0};
  std::vector<std::uint32_t> pixels;
};

}  // namespace bw
