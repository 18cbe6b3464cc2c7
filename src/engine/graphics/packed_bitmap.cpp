/*
 * Packs a bitmap into bytes and unpacks it again, one band of rows at a time. Pack writes the size
 * and then a length and a block for each band; Unpack reads them in that order and feeds the rows
 * to a Shrinker, so that it holds only one band at full size itself.
 */
#include "engine/graphics/packed_bitmap.h"

#include <lz4hc.h>

#include <algorithm>
#include <bit>
#include <istream>
#include <span>

#include "engine/graphics/shrinker.h"

namespace bw {
namespace {

// Not stored in the file, so changing it makes earlier bakes unreadable. A height of 70 gives
// bands of 32, 32 and 6 rows.
constexpr int kBandRows = 32;
constexpr int kLongestSide = 8192;
// The file's numbers and pixels are little-endian on every machine, so that one bake serves them all. Where that is
// the machine's own order, the pixels go between memory and file as they are.
constexpr bool kIsFileOrder = std::endian::native == std::endian::little;

void Append(std::string& bytes, int number) {
  const auto bits = static_cast<std::uint32_t>(number);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift & 0xff));
}

// 0 unless it is from 1 to `most`.
int ReadCount(std::istream& file, int most) {
  unsigned char bytes[4];
  if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return 0;
  // Put together unsigned, so a set top bit makes a huge number, which the range check turns down,
  // and not a negative one.
  const std::uint32_t number = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
  return number > 0 && number <= static_cast<std::uint32_t>(most) ? static_cast<int>(number) : 0;
}

// From the machine's order to the file's, or back.
void TurnAround(std::span<std::uint32_t> pixels) {
  if constexpr (!kIsFileOrder) {
    for (std::uint32_t& pixel : pixels) {
      pixel = pixel >> 24 | (pixel >> 8 & 0xff00) | (pixel << 8 & 0xff0000) | pixel << 24;
    }
  }
}

}  // namespace

std::string Pack(const Bitmap& bitmap) {
  std::string bytes;
  Append(bytes, bitmap.size.x);
  Append(bytes, bitmap.size.y);
  // Room for the worst case of a full band, so one buffer serves them all, the shorter last one
  // too.
  const int room = LZ4_compressBound(kBandRows * bitmap.pitch());
  std::string block(room, '\0');
  std::vector<std::uint32_t> turned;
  for (int top = 0; top < bitmap.size.y; top += kBandRows) {
    const std::uint32_t* band = bitmap.pixels.data() + static_cast<std::size_t>(top) * bitmap.size.x;
    const int rows = std::min(kBandRows, bitmap.size.y - top);
    if constexpr (!kIsFileOrder) {
      turned.assign(band, band + static_cast<std::size_t>(rows) * bitmap.size.x);
      TurnAround(turned);
      band = turned.data();
    }
    const int length = LZ4_compress_HC(reinterpret_cast<const char*>(band), block.data(), rows * bitmap.pitch(), room,
                                       LZ4HC_CLEVEL_MIN);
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
    // A rejected length arrives as 0 and still ends in failure: after a short read the stream
    // refuses this one, and otherwise LZ4 finds no input to decode.
    if (!file.read(block.data(), length)) return {};
    // `bytes` caps what LZ4 may write into the band, and a block that yields fewer is damaged too.
    if (LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(band.pixels.data()), length, bytes) != bytes)
      return {};
    TurnAround({band.pixels.data(), static_cast<std::size_t>(rows) * width});
    for (int row = 0; row < rows; ++row) shrinker.Add(band.pixels.data() + row * width);
  }
  return std::move(shrinker).Finish();
}

}  // namespace bw
