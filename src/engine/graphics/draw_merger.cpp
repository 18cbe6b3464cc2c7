/*
 * Merges batches into earlier draws of the same kind by searching backwards until a draw in
 * between overlaps the new areas.
 */
#include "engine/graphics/draw_merger.h"

#include <algorithm>

namespace bw {
namespace {

// Touching is not overlapping: no pixel is painted by both.
bool Overlap(std::span<const Rect> some, std::span<const Rect> others) {
  return std::ranges::any_of(some, [&](const Rect& area) {
    return std::ranges::any_of(others, [&](const Rect& other) { return !area.Intersect(other).IsEmpty(); });
  });
}

}  // namespace

std::size_t DrawMerger::Add(const Kind& kind, std::span<const Rect> areas) {
  clipped_.clear();
  for (const Rect& area : areas) {
    if (const Rect within = area.Intersect(kind.clip); !within.IsEmpty()) clipped_.push_back(within);
  }
  if (clipped_.empty()) return kNothing;

  std::size_t joined = used_;
  for (std::size_t back = 1; back <= std::min(used_, kLookBack); ++back) {
    const Draw& earlier = draws_[used_ - back];
    // Kind is tested before overlap, since areas appended to their own kind are still painted
    // after those already there. For kinds A, B, A the last joins draw 0, unless it overlaps B;
    // then it becomes draw 2.
    if (earlier.kind == kind) {
      joined = used_ - back;
      break;
    }
    if (Overlap(clipped_, earlier.areas)) break;
  }
  if (joined == used_) {
    // Draws past used_ are left from earlier frames, and their vectors are reused.
    if (used_ == draws_.size()) draws_.emplace_back();
    draws_[used_].kind = kind;
    draws_[used_].areas.clear();
    ++used_;
  }
  std::vector<Rect>& into = draws_[joined].areas;
  into.insert(into.end(), clipped_.begin(), clipped_.end());
  return joined;
}

}  // namespace bw
