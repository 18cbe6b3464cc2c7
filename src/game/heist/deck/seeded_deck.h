#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/heist/cards/card_string.h"

namespace bw {

// So many copies of one card.
struct DeckEntry {
  CardString card;
  int amount = 0;
};

// What a deck is made of. A castle's comes from the game's data, a daily heist's or a contract's from a seed.
struct SeededDeck {
  std::vector<DeckEntry> enemyCards;
  std::vector<DeckEntry> obstacleCards;
  std::vector<DeckEntry> skillCards;
  std::vector<DeckEntry> treasureCards;
  std::vector<CardString> seededEquipmentCards;
};

// The stored form of a seeded deck. A damaged text gives none.
struct SeededDeckObj {
  static std::string ToJson(const SeededDeck& deck);
  static std::optional<SeededDeck> FromJson(std::string_view text);
};

// An unknown castle has an empty deck.
SeededDeck CastleDeck(int heistID);

}  // namespace bw
