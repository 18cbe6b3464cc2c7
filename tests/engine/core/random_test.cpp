/*
 * Pins down the seeded generator's exact output and the bounds of integer ranges, where the first
 * bound can be drawn and the second cannot.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "engine/core/seeded_random.h"

namespace bw {
namespace {

using testing::ElementsAre;

TEST(SeededRandom, DrawsTheSequenceThatEveryDeviceMustDraw) {
  // The sign of the seed makes no difference to the sequence.
  for (int seed : {32024, -32024}) {
    SeededRandom generator(seed);
    for (int expected : {1877984892, 547898377, 342372767}) EXPECT_EQ(generator.Next(), expected);
  }
}

TEST(SeededRandom, StaysInRangeForSeedsThatOverflow) {
  // INT_MIN has no positive counterpart in an int, so simply negating it would overflow.
  for (int seed : {2026122602, INT_MAX, INT_MIN}) {
    SeededRandom generator(seed);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(generator.Next(2, 5));
    EXPECT_THAT(seen, ElementsAre(2, 3, 4)) << seed;
  }
}

TEST(Random, RangesMayBeEmptyOrReversed) {
  const auto drawn = [](int from, int to) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random::Int(from, to));
    return seen;
  };
  EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
  // Reversed bounds keep their roles: 1 can be drawn, -2 cannot. An empty range gives its bound.
  EXPECT_THAT(drawn(1, -2), ElementsAre(-1, 0, 1));
  EXPECT_THAT(drawn(7, 7), ElementsAre(7));
}

}  // namespace
}  // namespace bw
