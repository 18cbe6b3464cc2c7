#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace bw {

// Scales a picture down by averaging areas. It takes the rows one by one, so that a large picture need never lie in
// memory whole.
class Shrinker {
 public:
  // The result is no larger than `limit`, nor than the picture.
  Shrinker(glm::ivec2 size, glm::ivec2 limit);

  // Each row of the picture, from the top.
  void Add(const std::uint32_t* row);
  Bitmap Finish() && { return std::move(result_); }

 private:
  // How much an old row or column counts in the new one that it starts in, and in the one after that.
  struct Share {
    float here;
    float next;
    bool isLast;
  };

  static std::vector<Share> SharesOf(int from, int to);
  void Accumulate(const std::uint32_t* row, float share);
  void WriteRow();

  glm::ivec2 size_;
  Bitmap result_;
  std::vector<Share> columns_, rows_;
  // The new row so far, at the old width.
  std::vector<glm::vec4> sums_;
  int rowsRead_ = 0;
  std::uint32_t* next_;
};

}  // namespace bw
