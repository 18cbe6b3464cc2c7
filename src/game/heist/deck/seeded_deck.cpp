/*
 * Converts seeded decks to and from their stored text and checks the cards on the way. Each type
 * lists its keys once in Fields, which serves both FromJson and ToJson. StoredDeck treats
 * unreadable text as an ordinary case and returns nothing, while CastleDeck counts on the game's
 * own table being readable.
 */
#include "game/heist/deck/seeded_deck.h"

#include "engine/platform/assets.h"
#include "engine/platform/preference_store.h"
#include "game/shell/data/record.h"

namespace bw {
namespace {

// Far beyond any real deck; a text that asks for more is damaged.
constexpr int kMostCopies = 100;
// The limit itself is allowed: 100 passes, 101 does not.
constexpr int kHighestValue = 100;

// The type is stored by name, so the text does not depend on the order of the enum.
void CardFields(RecordIO& io, CardString& card) {
  io.Quoted("type", card.type, [](CardType type) { return Name(type); }, ParseCardType).Quoted("value", card.value);
  io.Require(card.value >= 0 && card.value <= kHighestValue, "a card's value is out of range");
}

struct CastleEntry {
  int ID = 0;
  SeededDeck deck;

  // The table uses shorter keys than a stored deck and lists no equipment, so that list stays
  // empty for a castle.
  void Fields(RecordIO& io) {
    io.Quoted("ID", ID).Field("enemy", deck.enemyCards).Field("obstacle", deck.obstacleCards);
    io.Field("skill", deck.skillCards).Field("treasure", deck.treasureCards);
  }
};

struct CastleTable {
  std::vector<CastleEntry> decks;

  void Fields(RecordIO& io) { io.Field("decks", decks); }
};

}  // namespace

void DeckEntry::Fields(RecordIO& io) {
  CardFields(io, card);
  // An amount of 0 is valid: a seeded deck may draw no doors at all and still list them.
  io.Quoted("amount", amount);
  io.Require(ClassOf(card.type) != CardClass::Player, "a thief is no card of the deck");
  io.Require(amount <= kMostCopies, "too many copies of a card");
}

void SeededEquipmentCard::Fields(RecordIO& io) {
  CardFields(io, card);
  io.Require(ClassOf(card.type) == CardClass::Ability, "not an equipment card");
}

void SeededDeck::Fields(RecordIO& io) {
  io.Field("enemyCards", enemyCards).Field("obstacleCards", obstacleCards).Field("skillCards", skillCards);
  io.Field("treasureCards", treasureCards).Field("seededEquipmentCards", seededEquipmentCards);
}

void SeededDeckObj::Fields(RecordIO& io) { io.Field("seededDeck", seededDeck); }

std::optional<SeededDeck> StoredDeck(std::string_view key) {
  const std::optional<SeededDeckObj> stored = FromJson<SeededDeckObj>(Prefs().GetString(key));
  if (!stored) return std::nullopt;
  return stored->seededDeck;
}

SeededDeck CastleDeck(int heistID) {
  // The table is parsed anew on each call, and value() throws if that yields nothing. Of two
  // entries with the same ID, the first wins.
  const CastleTable table = FromJson<CastleTable>(ReadAsset("data/decks.json")).value();
  for (const CastleEntry& castle : table.decks) {
    if (castle.ID == heistID) return castle.deck;
  }
  return {};
}

}  // namespace bw
