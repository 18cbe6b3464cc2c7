#include "engine/graphics/packed_bitmap.h"

#include <lz4hc.h>

#include <algorithm>
#include <istream>

#include "engine/graphics/shrinker.h"

namespace bw {
namespace {

constexpr int kBandRows = 32;
constexpr int kLongestSide = 8192;

void Append(std::string& bytes, int number) { bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }

// 0 unless it is from 1 to `most`.
int ReadCount(std::istream& file, int most) {
  int number = 0;
  return file.read(reinterpret_cast<char*>(&number), sizeof number) && number > 0 && number <= most ? number : 0;
}

}  // namespace

std::string Pack(const Bitmap& bitmap) {
  std::string bytes;
  Append(bytes, bitmap.size.x);
  Append(bytes, bitmap.size.y);
  const int room = LZ4_compressBound(kBandRows * bitmap.pitch());
  std::string block(room, '\0');
  for (int top = 0; top < bitmap.size.y; top += kBandRows) {
    const auto* band = reinterpret_cast<const char*>(bitmap.pixels.data()) + top * bitmap.pitch();
    const int rows = std::min(kBandRows, bitmap.size.y - top);
    const int length = LZ4_compress_HC(band, block.data(), rows * bitmap.pitch(), room, LZ4HC_CLEVEL_MIN);
    Append(bytes, length);
    bytes.append(block, 0, length);
  }
  return bytes;
}

Bitmap Unpack(std::istream& file, glm::ivec2 limit) {
  const int width = ReadCount(file, kLongestSide);
  const int height = ReadCount(file, kLongestSide);
  if (width == 0 || height == 0) return {};

  Shrinker shrinker({width, height}, limit);
  Bitmap band({width, kBandRows});
  const int room = LZ4_compressBound(kBandRows * band.pitch());
  std::string block(room, '\0');
  for (int top = 0; top < height; top += kBandRows) {
    const int rows = std::min(kBandRows, height - top), bytes = rows * band.pitch();
    const int length = ReadCount(file, room);
    if (!file.read(block.data(), length)) return {};
    if (LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(band.pixels.data()), length, bytes) != bytes)
      return {};
    for (int row = 0; row < rows; ++row) shrinker.Add(band.pixels.data() + row * width);
  }
  return std::move(shrinker).Finish();
}

}  // namespace bw
