#pragma once

#include <iosfwd>
#include <string>

#include "engine/graphics/bitmap.h"

// The form of a baked sprite: its width and height, then its pixels in bands of rows, each band its length and an LZ4
// block; every number and pixel is a little-endian 32 bits. That is half as large again as a PNG, but a backdrop
// unpacks within a frame, where a PNG would take ten.
namespace bw {

std::string Pack(const Bitmap& bitmap);
// Scaled down to at most `limit`. Empty when the file is damaged.
Bitmap Unpack(std::istream& file, glm::ivec2 limit);

}  // namespace bw
