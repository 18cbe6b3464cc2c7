#include "engine/graphics/packed_bitmap.h"

#include <lz4hc.h>

#include <algorithm>
#include <cstring>

namespace bw {
namespace {

constexpr std::size_t kHeaderBytes = sizeof(Bitmap::size);
constexpr int kLongestSide = 8192;

int ByteCount(const Bitmap& bitmap) { return bitmap.pitch() * bitmap.size.y; }

}  // namespace

std::string Pack(const Bitmap& bitmap) {
  const int room = LZ4_compressBound(ByteCount(bitmap));
  std::string bytes(kHeaderBytes + room, '\0');
  std::memcpy(bytes.data(), &bitmap.size, kHeaderBytes);
  const int used = LZ4_compress_HC(reinterpret_cast<const char*>(bitmap.pixels.data()), bytes.data() + kHeaderBytes,
                                   ByteCount(bitmap), room, LZ4HC_CLEVEL_MIN);
  bytes.resize(kHeaderBytes + used);
  return bytes;
}

Bitmap Unpack(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return {};
  glm::ivec2 size;
  std::memcpy(&size, bytes.data(), kHeaderBytes);
  bytes.remove_prefix(kHeaderBytes);
  if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLongestSide) return {};

  Bitmap bitmap(size);
  const int unpacked = LZ4_decompress_safe(bytes.data(), reinterpret_cast<char*>(bitmap.pixels.data()),
                                           static_cast<int>(bytes.size()), ByteCount(bitmap));
  if (unpacked != ByteCount(bitmap)) return {};
  return bitmap;
}

}  // namespace bw
