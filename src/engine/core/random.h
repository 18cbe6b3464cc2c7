#pragma once

#include <cstdint>
#include <iterator>

// The engine's unseeded random numbers. Never draw two as arguments of one call: their order would be unspecified.
namespace bw::random {

// A whole number from `from` (included) towards `to` (excluded). The range may be reversed; an empty one gives `from`.
int Int(int from, int to);
// A fraction between the two, both included.
float Float(float from = 0, float to = 1);

// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
  return list[Int(0, static_cast<int>(std::size(list)))];
}

// The platform seeds the generator at launch; the same seed repeats a run.
void Seed(std::uint64_t seed);

}  // namespace bw::random
