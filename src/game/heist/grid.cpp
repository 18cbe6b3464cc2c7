/*
 * Converts directions to names and back, and relates a cell to its neighbours; both searches try
 * the four kSides and return nullopt when none fits.
 */
#include "game/heist/grid.h"

#include <algorithm>
#include <cstdlib>

namespace bw {

std::string_view Name(LookingDir dir) {
  // Indexed by the enum's value, so the names must keep its order.
  constexpr std::array<std::string_view, 4> kNames = {"left", "right", "up", "down"};
  return kNames[static_cast<size_t>(dir)];
}

std::optional<LookingDir> ParseLookingDir(std::string_view name) {
  for (const LookingDir dir : kSides) {
    if (Name(dir) == name) return dir;
  }
  return std::nullopt;
}

Cell Cell::Toward(LookingDir dir) const {
  const int step = dir == LookingDir::left || dir == LookingDir::up ? -1 : 1;
  return IsVertical(dir) ? Cell{x, y + step} : Cell{x + step, y};
}

std::optional<LookingDir> Cell::SideOf(Cell other) const {
  for (const LookingDir dir : kSides) {
    if (Toward(dir) == other) return dir;
  }
  return std::nullopt;
}

// Diagonals count: {0, 0} touches {1, 1}, but not itself, where the distance is 0.
bool Cell::Touches(Cell other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)) == 1; }

}  // namespace bw
