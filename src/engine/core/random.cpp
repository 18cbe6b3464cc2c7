#include "engine/core/random.h"

#include <cstdlib>
#include <random>

namespace bw::random {
namespace {

// The standard fixes this generator's sequence but not that of its distributions, so ranges are cut by hand.
std::mt19937_64 generator;

}  // namespace

int Int(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  if (span == 0) return from;
  const auto steps = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float Float(float from, float to) {
  constexpr int kBits = 24;
  const double share = static_cast<double>(generator() >> (64 - kBits)) / ((1 << kBits) - 1);
  return static_cast<float>(from + (double{to} - from) * share);
}

void Seed(std::uint64_t seed) { generator.seed(seed); }

}  // namespace bw::random
