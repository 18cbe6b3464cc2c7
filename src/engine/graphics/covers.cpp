#include "engine/graphics/covers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace bw {
namespace {

using Piece = Covers::Piece;
using Corner = Covers::Corner;

// A cover that hides less of a piece than this is not worth the triangles that cutting it out takes.
constexpr float kFewestPixelsHidden = 600;

// The part of a convex piece on one side of an upright or level line, `at` along `axis`.
Piece Clip(const Piece& piece, int axis, float at, bool keepsBelow) {
  const auto isKept = [&](const Corner& corner) { return keepsBelow ? corner.at[axis] <= at : corner.at[axis] >= at; };
  Piece kept;
  for (int i = 0; i < piece.count; ++i) {
    const Corner& from = piece.corners[i];
    const Corner& to = piece.corners[(i + 1) % piece.count];
    if (isKept(from)) kept.Add(from);
    if (isKept(from) == isKept(to)) continue;
    const float share = (at - from.at[axis]) / (to.at[axis] - from.at[axis]);
    kept.Add({from.at + (to.at - from.at) * share, from.uv + (to.uv - from.uv) * share});
  }
  if (kept.count > 1 && kept.corners[kept.count - 1].at == kept.corners[0].at) --kept.count;
  return kept;
}

// Adds the parts of `piece` that lie outside `hole`: at most four, left, right, below and above it. Should a part have
// more corners than a piece holds, the piece stays whole, which is never wrong.
void CutOut(const Piece& piece, const Rect& hole, std::vector<Piece>& outside) {
  constexpr float kNoArea = 0.01f;
  const auto isFull = [](const Piece& part) { return part.count == static_cast<int>(part.corners.size()); };
  const std::size_t before = outside.size();
  Piece rest = piece;
  for (const int axis : {0, 1}) {
    for (const bool isBelow : {true, false}) {
      const float at = isBelow ? hole.min[axis] : hole.max[axis];
      const Piece beyond = Clip(rest, axis, at, isBelow);
      rest = Clip(rest, axis, at, !isBelow);
      if (isFull(beyond) || isFull(rest)) {
        outside.resize(before);
        outside.push_back(piece);
        return;
      }
      if (beyond.count >= 3 && beyond.Area() > kNoArea) outside.push_back(beyond);
      if (rest.count < 3) return;
    }
  }
}

}  // namespace

void Covers::Piece::Add(const Corner& corner) {
  if (count > 0 && corners[count - 1].at == corner.at) return;
  if (count == static_cast<int>(corners.size())) return;
  corners[count++] = corner;
}

Rect Covers::Piece::Bounds() const {
  Rect bounds = Rect::None();
  for (int i = 0; i < count; ++i) bounds = bounds.Including(corners[i].at);
  return bounds;
}

float Covers::Piece::Area() const {
  float twice = 0;
  for (int i = 0; i < count; ++i) {
    const Vec2 from = corners[i].at, to = corners[(i + 1) % count].at;
    twice += from.x * to.y - to.x * from.y;
  }
  return std::abs(twice) / 2;
}

void Covers::Add(std::size_t index, const Rect& area) {
  if (!area.IsEmpty()) covers_.push_back({index, area});
}

void Covers::Uncover(std::size_t index, const Piece& shape, std::vector<Piece>& pieces) {
  pieces.assign(1, shape);
  const Rect bounds = shape.Bounds();
  const auto later = std::ranges::upper_bound(covers_, index, {}, &Cover::index);
  for (const Cover& cover : std::span(later, covers_.end())) {
    const Rect hidden = cover.area.Intersect(bounds);
    if (hidden.IsEmpty() || hidden.size().x * hidden.size().y < kFewestPixelsHidden) continue;
    cut_.clear();
    for (const Piece& piece : pieces) {
      if (piece.Bounds().Intersect(cover.area).IsEmpty()) {
        cut_.push_back(piece);
      } else {
        CutOut(piece, cover.area, cut_);
      }
    }
    pieces.swap(cut_);
    if (pieces.empty()) return;
  }
}

}  // namespace bw
