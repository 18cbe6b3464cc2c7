#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/heist/cards/card_string.h"

namespace bw {

class RecordIO;

// So many copies of one board card.
struct DeckEntry {
  CardString card;
  int amount = 0;

  void Fields(RecordIO& io);
};

struct SeededEquipmentCard {
  CardString card;

  void Fields(RecordIO& io);
};

// What a deck is made of. A castle's comes from the game's data, a daily heist's or a contract's from a seed.
struct SeededDeck {
  std::vector<DeckEntry> enemyCards;
  std::vector<DeckEntry> obstacleCards;
  std::vector<DeckEntry> skillCards;
  std::vector<DeckEntry> treasureCards;
  std::vector<SeededEquipmentCard> seededEquipmentCards;

  void Fields(RecordIO& io);
};

// The stored form of a seeded deck.
struct SeededDeckObj {
  SeededDeck seededDeck;

  void Fields(RecordIO& io);
};

// The deck stored under that preference key; none when it is missing or damaged.
std::optional<SeededDeck> StoredDeck(std::string_view key);
// An unknown castle has an empty deck.
SeededDeck CastleDeck(int heistID);

}  // namespace bw
