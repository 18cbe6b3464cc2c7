#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace bw {

inline constexpr int kBoardWidth = 3;
inline constexpr int kBoardHeight = 3;
inline constexpr int kCellCount = kBoardWidth * kBoardHeight;

// A side of a card: where a looker looks, or from where a lock can be picked.
enum class LookingDir { left, right, up, down };

// The order in which light, dogs and traps visit a card's neighbours.
inline constexpr std::array kSides = {LookingDir::right, LookingDir::left, LookingDir::down, LookingDir::up};

std::string_view Name(LookingDir dir);
std::optional<LookingDir> ParseLookingDir(std::string_view name);
constexpr bool IsVertical(LookingDir dir) { return dir == LookingDir::up || dir == LookingDir::down; }

// A place on the board: x is the column from the left, y the row from the top.
struct Cell {
  int x = 0;
  int y = 0;

  constexpr bool IsOnBoard() const { return x >= 0 && x < kBoardWidth && y >= 0 && y < kBoardHeight; }
  // Row by row from the top left.
  constexpr int Index() const { return y * kBoardWidth + x; }
  // The cell on that side, which may lie off the board.
  Cell Toward(LookingDir dir) const;
  // The side that this cell shares with `other`, if any.
  std::optional<LookingDir> SideOf(Cell other) const;
  // Whether `other` is one of the eight cells around this one.
  bool Touches(Cell other) const;

  friend bool operator==(Cell, Cell) = default;
};

// The two walks over the board. The rules go column by column from the top left; the deal and gravity go from the
// bottom row up, right to left.
inline constexpr std::array<Cell, kCellCount> kCellsByColumn = {
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};
inline constexpr std::array<Cell, kCellCount> kCellsBottomUp = {
    {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0}}};

// One T for each cell.
template <class T>
class Grid {
 public:
  T& operator[](Cell cell) { return items_.at(cell.Index()); }
  const T& operator[](Cell cell) const { return items_.at(cell.Index()); }

 private:
  std::array<T, kCellCount> items_{};
};

}  // namespace bw
