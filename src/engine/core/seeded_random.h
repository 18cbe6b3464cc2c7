#pragma once

#include <array>
#include <cstdint>

namespace bw {

// Knuth's subtractive generator: every device draws the same sequence from the same seed.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  // The next value of the sequence.
  std::int32_t Next();
  // A whole number from `min` (included) to `max` (excluded). Takes exactly one value, whatever the bounds.
  int Next(int min, int max);

 private:
  std::array<std::int32_t, 56> state_{};  // Places 1 to 55.
  int write_ = 0;
  int read_ = 21;
};

}  // namespace bw
