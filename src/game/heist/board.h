#pragma once

#include <vector>

#include "game/heist/cards/card.h"
#include "game/heist/grid.h"

namespace bw {

// Which card lies where. The lists that it answers skip free cells and are copies, so the board may change while one
// is walked.
class Board {
 public:
  // Null for a free cell and for one off the board.
  Card* operator[](Cell cell) const { return cell.IsOnBoard() ? cards_[cell].get() : nullptr; }

  // Puts the card into the cell and tells it so. Its old cell is left alone.
  void Place(Card& card, Cell cell);
  // Frees the card's cell and places it in another.
  void Move(Card& card, Cell to);
  void Free(Cell cell) { cards_[cell] = nullptr; }
  void Clear() { cards_ = {}; }

  std::vector<Ref<Card>> ByColumn() const;
  std::vector<Ref<Card>> BottomUp() const;
  // The cards that share a side with the cell, in the order of kSides.
  std::vector<Ref<Card>> Beside(Cell cell) const;
  // From the bottom row up.
  std::vector<Cell> FreeCells() const;

 private:
  Grid<Ref<Card>> cards_;
};

}  // namespace bw
