/*
 * Keeps cards in their cells and lists them in several orders. A card also carries its own `x` and
 * `y`, and `Place` sets both sides together so that they agree. The lists skip empty cells.
 */
#include "game/heist/board.h"

#include <span>

namespace bw {
namespace {

std::vector<Ref<Card>> CardsIn(const Board& board, std::span<const Cell> cells) {
  std::vector<Ref<Card>> found;
  found.reserve(cells.size());
  for (const Cell cell : cells) {
    if (Card* card = board[cell]) found.emplace_back(card);
  }
  return found;
}

}  // namespace

// Doesn't clear the cell the card came from; `Move` does that.
void Board::Place(Card& card, Cell cell) {
  cards_[cell] = card;
  card.x = cell.x;
  card.y = cell.y;
}

void Board::Move(Card& card, Cell to) {
  // Another card may have taken the old cell already. When A moves onto B's cell and B then onto
  // A's, B finds A in its old cell and must leave it there.
  if ((*this)[card.cell()] == &card) Free(card.cell());
  Place(card, to);
}

std::vector<Ref<Card>> Board::ByColumn() const { return CardsIn(*this, kCellsByColumn); }

std::vector<Ref<Card>> Board::BottomUp() const { return CardsIn(*this, kCellsBottomUp); }

// The neighbours come in the order of `kSides`, and their cells go to the board's lookup without a
// bounds check here.
std::vector<Ref<Card>> Board::Beside(Cell cell) const {
  std::array<Cell, kSides.size()> cells;
  std::ranges::transform(kSides, cells.begin(), [cell](LookingDir side) { return cell.Toward(side); });
  return CardsIn(*this, cells);
}

std::vector<Cell> Board::FreeCells() const {
  std::vector<Cell> free;
  for (const Cell cell : kCellsBottomUp) {
    if (!(*this)[cell]) free.push_back(cell);
  }
  return free;
}

}  // namespace bw
