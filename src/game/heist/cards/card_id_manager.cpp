/*
 * Finds board cards by scanning the grid for their ID, and keeps the ID lists through which cards
 * refer to each other free of duplicates.
 */
#include "game/heist/cards/card_id_manager.h"

#include "game/heist/game_controller.h"

namespace bw {

Card* CardIDManager::GetCardByID(int id) const {
  for (const Cell cell : kCellsByColumn) {
    Card* card = Table().cards[cell];
    if (card && card->cardState->ID == id) return card;
  }
  return nullptr;
}

std::vector<Ref<Card>> CardsWithIDs(const std::vector<int>& ids) {
  std::vector<Ref<Card>> found;
  for (const int id : ids) {
    // An ID whose card is no longer on the board is dropped, so the result can be shorter than the
    // list.
    if (Card* card = Table().cardIDManager->GetCardByID(id)) found.emplace_back(card);
  }
  return found;
}

bool HasID(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

void AddID(std::vector<int>& ids, int id) {
  if (!HasID(ids, id)) ids.push_back(id);
}

}  // namespace bw
