#include "engine/graphics/shrinker.h"

#include <algorithm>
#include <bit>
#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

namespace bw {

Shrinker::Shrinker(glm::ivec2 size, glm::ivec2 limit)
    : size_(size),
      result_(glm::min(size, limit)),
      columns_(SharesOf(size.x, result_.size.x)),
      rows_(SharesOf(size.y, result_.size.y)),
      sums_(size.x),
      next_(result_.pixels.data()) {}

// Counted in steps of which an old pixel has `to` and a new one `from`, so that the last of both end together.
std::vector<Shrinker::Share> Shrinker::SharesOf(int from, int to) {
  std::vector<Share> shares(from);
  int room = from;
  for (Share& share : shares) {
    const int here = std::min(to, room);
    share = {1.0f * here / from, 1.0f * (to - here) / from, room <= to};
    room += (share.isLast ? from : 0) - to;
  }
  return shares;
}

void Shrinker::Add(const std::uint32_t* row) {
  if (result_.size == size_) {
    next_ = std::copy_n(row, size_.x, next_);
    return;
  }
  const Share& share = rows_[rowsRead_++];
  Accumulate(row, share.here);
  if (!share.isLast) return;
  WriteRow();
  std::ranges::fill(sums_, glm::vec4(0));
  Accumulate(row, share.next);
}

// Channel by channel, which the compiler turns into vector code.
void Shrinker::Accumulate(const std::uint32_t* row, float share) {
  const auto* channels = reinterpret_cast<const std::uint8_t*>(row);
  auto* sums = reinterpret_cast<float*>(sums_.data());
  for (int i = 0, count = 4 * size_.x; i < count; ++i) sums[i] += channels[i] * share;
}

void Shrinker::WriteRow() {
  constexpr float kRounding = 0.5f;
  const glm::vec4* column = sums_.data();
  glm::vec4 pixel(kRounding);
  for (const Share& share : columns_) {
    const glm::vec4 sum = *column++;
    pixel += sum * share.here;
    if (!share.isLast) continue;
    *next_++ = std::bit_cast<std::uint32_t>(glm::u8vec4(pixel));
    pixel = sum * share.next + kRounding;
  }
}

}  // namespace bw
