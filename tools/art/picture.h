#pragma once

#include <array>
#include <optional>
#include <string>

namespace bw::bake {

// A point in a drawing's own units, y down.
struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// One sprite to be baked.
struct Picture {
  std::string name;
  std::string folder;
  // Where it was drawn, for error messages.
  std::string source;
  // A whole document that holds its palette and just the definitions it uses.
  std::string svg;
  Box viewBox;
  Point pivot;
  // Pixels per unit.
  double scale = 1;
  bool trim = true;
  // Left, top, right, bottom.
  std::optional<std::array<double, 4>> slice;
};

}  // namespace bw::bake
