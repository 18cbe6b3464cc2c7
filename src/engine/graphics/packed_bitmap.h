#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/bitmap.h"

// The form of a baked sprite: its size, then its pixels as they lie in memory, in one LZ4 block. That is half as large
// again as a PNG, but a backdrop unpacks within a frame, where a PNG would take ten.
namespace bw {

std::string Pack(const Bitmap& bitmap);
// Empty when the bytes are damaged.
Bitmap Unpack(std::string_view bytes);

}  // namespace bw
