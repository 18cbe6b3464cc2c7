#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

namespace bw {

// A picture that arrives while the game runs, such as a download. Sprite::SetImage shows it.
class Image : public Picture {
 public:
  // The longest side that Decode accepts: a few hostile bytes can claim gigabytes of pixels.
  static constexpr int kLongestSide = 4096;

  // Reads a PNG or JPEG file's bytes. Null for anything else, and for what is damaged or too large.
  static std::shared_ptr<const Image> Decode(std::string_view bytes, int longestSide = kLongestSide);
  explicit Image(Bitmap bitmap);

  int width() const { return bitmap_.size.x; }
  int height() const { return bitmap_.size.y; }
  // The bytes of a PNG file.
  std::string EncodePng() const;

  Bitmap Rasterize(glm::ivec2 size) const override;

 private:
  Bitmap bitmap_;
};

}  // namespace bw
