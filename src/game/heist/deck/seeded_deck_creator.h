#pragma once

#include <cstdint>
#include <string>

namespace bw {

// Draws the deck that every player of one day or one contract gets.
struct SeededDeckCreator {
  static std::string GetSeededDeckJson(std::int32_t seed);
};

}  // namespace bw
