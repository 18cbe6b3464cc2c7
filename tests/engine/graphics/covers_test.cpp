#include "engine/graphics/covers.h"

#include <gmock/gmock.h>

#include <span>

namespace bw {
namespace {

using Piece = Covers::Piece;

// A square of 100 whose picture runs from 0 to 1 with its pixels, in x and in y.
Piece Square() {
  Piece square;
  for (const Vec2 at : {Vec2{0, 0}, Vec2{100, 0}, Vec2{100, 100}, Vec2{0, 100}}) square.Add({at, at / 100.0f});
  return square;
}

// Quad 0 loses what quads 1 and 2 cover, however their covers overlap or stick out; quad 1 loses only what quad 2
// covers, and a cover of a few pixels is not worth cutting out. Every piece keeps the picture where it was.
TEST(Covers, CutOutWhatLaterQuadsPaintOverAndKeepThePictureInPlace) {
  Covers covers;
  covers.Add(1, {{20, 20}, {60, 50}});
  covers.Add(2, {{50, 40}, {130, 80}});
  covers.Add(3, {{0, 0}, {10, 10}});
  std::vector<Piece> pieces;
  const auto uncovered = [&](std::size_t index) {
    covers.Uncover(index, Square(), pieces);
    float area = 0;
    for (const Piece& piece : pieces) {
      area += piece.Area();
      for (const Covers::Corner& corner : std::span(piece.corners.data(), piece.count)) {
        EXPECT_NEAR(Length(corner.uv - corner.at / 100.0f), 0, 1e-5f);
      }
    }
    return area;
  };
  EXPECT_FLOAT_EQ(uncovered(0), 10000 - 40 * 30 - 50 * 40 + 10 * 10);
  EXPECT_FLOAT_EQ(uncovered(1), 10000 - 50 * 40);
  EXPECT_FLOAT_EQ(uncovered(2), 10000);
  EXPECT_EQ(pieces.size(), 1);
}

}  // namespace
}  // namespace bw
