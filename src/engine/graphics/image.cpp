#include "engine/graphics/image.h"

#include <optional>

namespace bw {
namespace {

// Big-endian; bytes past the end are left out.
std::int64_t Number(std::string_view bytes, std::size_t at, std::size_t length) {
  std::int64_t number = 0;
  for (unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | byte;
  return number;
}

std::optional<std::int64_t> LongestSideOfJpeg(std::string_view bytes) {
  constexpr int kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2, kHuffmanTable = 0xffc4;
  constexpr int kFirstTable = 0xffdb, kComment = 0xfffe;
  for (std::size_t at = 2; at < bytes.size(); at += 2 + Number(bytes, at + 2, 2)) {
    const std::int64_t marker = Number(bytes, at, 2);
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return std::max(Number(bytes, at + 5, 2), Number(bytes, at + 7, 2));
    }
    // The decoder might not skip anything else as this loop does, and so come to another frame header.
    if (marker != kHuffmanTable && (marker < kFirstTable || marker > kComment)) break;
  }
  return std::nullopt;
}

// Whether the chunks fit the file, up to the last. The loader takes bytes past the end as if they were there, and a
// chunk that claims more than there is sends it round and round.
bool ChunksFit(std::string_view png) {
  constexpr std::size_t kSignature = 8, kFrame = 12;  // A chunk's length, type and checksum.
  for (std::size_t at = kSignature, length = 0; at + kFrame <= png.size(); at += kFrame + length) {
    length = Number(png, at, 4);
    if (at + kFrame + length > png.size()) return false;
    if (png.substr(at + 4, 4) == "IEND") return true;
  }
  return false;
}

// What the file's header claims.
std::optional<std::int64_t> LongestSide(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) {
    if (!ChunksFit(bytes)) return std::nullopt;
    return std::max(Number(bytes, 16, 4), Number(bytes, 20, 4));
  }
  if (bytes.starts_with("\xff\xd8")) return LongestSideOfJpeg(bytes);
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const Image> Image::Decode(std::string_view bytes, int longestSide) {
  const auto side = LongestSide(bytes);
  if (!side || *side > longestSide) return nullptr;
  Bitmap bitmap = Bitmap::Decode(bytes);
  return bitmap.empty() ? nullptr : std::make_shared<const Image>(std::move(bitmap));
}

Image::Image(Bitmap bitmap) : bitmap_(std::move(bitmap)) { bounds = Rect::Around({0, 0}, bitmap_.size); }

std::string Image::EncodePng() const { return bitmap_.EncodePng(); }

Bitmap Image::Rasterize(glm::ivec2 size) const { return bitmap_.ShrunkTo(size); }

}  // namespace bw
