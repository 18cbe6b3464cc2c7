/*
 * Fills a ring of 55 places from the seed, then makes each draw by subtracting one place from
 * another and storing the result back. The ranged Next scales one such draw.
 */
#include "engine/core/seeded_random.h"

#include <cstdlib>
#include <limits>

namespace bw {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenRatio = 161803398;
constexpr int kPlaces = 55;

// Large seeds overflow here, and every device must overflow alike.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Lifted(std::int32_t value) { return value < 0 ? value + kMax : value; }

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
  // The smallest int32 has no positive counterpart, so std::abs cannot take it.
  const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kMax : std::abs(seed);
  std::int32_t previous = state_[kPlaces] = kGoldenRatio - magnitude;
  std::int32_t value = 1;
  for (int i = 1; i < kPlaces; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill places 1 to 54 once each.
    std::int32_t& place = state_[21 * i % kPlaces];
    place = value;
    value = Lifted(WrappingDifference(previous, value));
    previous = place;
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= kPlaces; ++i) {
      state_[i] = Lifted(WrappingDifference(state_[i], state_[1 + (i + 30) % kPlaces]));
    }
  }
}

std::int32_t SeededRandom::Next() {
  write_ = write_ % kPlaces + 1;
  read_ = read_ % kPlaces + 1;
  const std::int32_t value = WrappingDifference(state_[write_], state_[read_]);
  // kMax itself is never returned, which keeps the ranged sample below 1 and `max` excluded.
  return state_[write_] = value == kMax ? kMax - 1 : Lifted(value);
}

int SeededRandom::Next(int min, int max) {
  const double sample = Next() * (1.0 / kMax);
  // With bounds 3 and 7, a sample of 0.6 gives 3 + int(2.4) = 5.
  return min + static_cast<int>(sample * (static_cast<double>(max) - min));
}

}  // namespace bw
