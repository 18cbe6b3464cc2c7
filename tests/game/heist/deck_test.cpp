/*
 * Checks what the decks hold and what they deal. The Deck fixture stages a board, swaps in a
 * prepared deck state and asks the deck creator for the next cards, so a test can compare the deal
 * with what the board lacks. The daily test goes through a real start instead, and the last two
 * tests only count the cards in seeded and castle decks.
 */
#include <map>
#include <set>

#include "game/heist/deck/deck_creator.h"
#include "game/heist/deck/seeded_deck_creator.h"
#include "game/shell/data/record.h"
#include "heist_test.h"

namespace bw {
namespace {

using enum CardType;
using testing::Each;
using testing::UnorderedElementsAre;

// Adds up the amounts by type, so a type listed in several entries gets one total. Equipment cards
// are not among the four lists and stay out of the count.
std::map<CardType, int> Count(const SeededDeck& deck) {
  std::map<CardType, int> amounts;
  for (const auto& list : {deck.enemyCards, deck.obstacleCards, deck.skillCards, deck.treasureCards}) {
    for (const DeckEntry& entry : list) amounts[entry.card.type] += entry.amount;
  }
  return amounts;
}

std::vector<CardType> BoardTypes() {
  std::vector<CardType> types;
  for (const Card* card : Table().cards.ByColumn()) types.push_back(card->cardType);
  return types;
}

class Deck : public HeistTest {
 protected:
  // What this deck deals onto that board once its hallways have gone.
  std::vector<CardType> Deal(const StagedTable& table, DeckState state, int turn = 5) {
    player().Stage(table);
    for (const Card* card : Table().cards.ByColumn()) {
      // The freed cells are the gaps to be dealt into, so the number of dots on a board is the
      // number of cards expected.
      if (card->Is(Hallway)) Table().cards.Free(card->cell());
    }
    Table().turn = turn;
    state.deckCreated = true;
    // Only the DeckState part of the creator is replaced. The piles are handed over as a deck
    // already created.
    static_cast<DeckState&>(*Table().deckCreator) = std::move(state);
    std::vector<CardType> types;
    for (const CardString& card : Table().deckCreator->GetNextCards()) types.push_back(card.type);
    return types;
  }
};

TEST_F(Deck, DealsWhatTheBoardLacks) {
  const DeckState full{.enemies = Pile(5, {1, Guard}),
                       .torches = Pile(5, {1, Torch}),
                       .obstacles = Pile(5, {0, Door}),
                       .sneaks = Pile(5, {1, Sneak}),
                       .hides = Pile(5, {0, Hide}),
                       .treasures = Pile(5, {1, Treasure}),
                       .totalDeckSize = 30};
  // Two wardens count as four lookers, but as no torches.
  EXPECT_THAT(Deal({"@ Warden Warden / . . . / . Door Treasure"}, full, 1),
              UnorderedElementsAre(Sneak, Torch, Torch, Treasure));
  // With stealth at 4 a hide is dealt as well as a sneak. The next board has its sneak and the
  // usual stealth, and so gets treasures alone.
  EXPECT_THAT(Deal({"@ Warden Warden / . . Torch / Torch Door Treasure", 4}, full), UnorderedElementsAre(Hide, Sneak));
  EXPECT_THAT(Deal({"@ Warden Warden / . . Torch / Torch Door Sneak"}, full), Each(Treasure));
}

TEST_F(Deck, BringsTheChestAtTheHalfAndTheExitAtTheEnd) {
  const StagedTable table{"@ Warden Warden / . . Torch / Torch Door Sneak"};
  EXPECT_THAT(Deal(table, {.treasures = Pile(12, {1, Treasure}), .totalDeckSize = 21}), Each(Treasure));
  // With 12 of 21 cards left both gaps get treasures. With 11 left the chest takes one of the two.
  EXPECT_THAT(Deal(table, {.treasures = Pile(11, {1, Treasure}), .totalDeckSize = 21}),
              UnorderedElementsAre(Treasure, Chest));
  // One card is left for two gaps, so the exit fills the other. The chest is marked as spawned to
  // keep it out of this deal.
  const DeckState lastCard{.treasures = {{1, Treasure}}, .chestHasSpawned = true};
  EXPECT_THAT(Deal(table, lastCard), UnorderedElementsAre(Treasure, Exit));
  // A board about to go dark gets torches in place of anything but the exit.
  EXPECT_THAT(Deal({"@ Guard Guard / . . Guard / Guard Door Sneak"}, lastCard), UnorderedElementsAre(Torch, Exit));
}

TEST_F(Deck, OneThiefMeetsChestAndExitAtOnce) {
  EnterAs(ContractThief::NoDeck);
  EXPECT_THAT(BoardTypes(), testing::IsSupersetOf({Chest, Exit}));
}

TEST_F(Deck, IsTheSameForEveryPlayerOfADay) {
  const auto firstDeal = [this](std::uint64_t device, DateTime day) {
    // Each deal gets a new profile with its own seed, so a draw that depended on the device would
    // make the two deals differ.
    NewProfile({.seed = device});
    player().Enter({.mode = GameMode::Daily, .day = day});
    // The deck's next draw stands for all that it has drawn so far.
    return std::pair(BoardTypes(), Table().deckCreator->seededRand->Next());
  };
  const auto deal = firstDeal(1, {2024, 3, 17});
  EXPECT_EQ(firstDeal(2, {2024, 3, 17}), deal);
  EXPECT_NE(firstDeal(1, {2024, 3, 18}), deal);
  // Players of different versions share the day too, so this must never change.
  EXPECT_EQ(deal, std::pair(std::vector{Player, Torch, Guard, Sneak, Treasure, Overseer, Guard, Treasure, Torch},
                            1444809337));
}

// Count leaves the equipment out, so the range of 25 to 69 holds for the other cards alone.
// Equipment is gathered in a set, where a type that came twice would bring the size below 3.
TEST(SeededDeck, StaysWithinItsBounds) {
  for (int seed = 0; seed < 200; ++seed) {
    const SeededDeck deck = FromJson<SeededDeckObj>(SeededDeckCreator::GetSeededDeckJson(seed)).value().seededDeck;
    int size = 0;
    for (const auto& [type, amount] : Count(deck)) size += amount;
    EXPECT_TRUE(size >= 25 && size <= 69) << seed;
    std::set<CardType> equipment;
    for (const SeededEquipmentCard& entry : deck.seededEquipmentCards) equipment.insert(entry.card.type);
    EXPECT_EQ(equipment.size(), 3u) << seed;
  }
  // Fixes the order of the fields and that numbers are written as quoted strings.
  EXPECT_THAT(SeededDeckCreator::GetSeededDeckJson(1),
              testing::StartsWith(R"({"seededDeck":{"enemyCards":[{"type":"Guard","value":"1","amount":")"));
}

TEST(CastleDecks, GrowAndHoldWhatTheTasksNeed) {
  // Starting at 24 makes the first castle hold at least 25 cards. After that each deck must be
  // larger than the one before, and none may pass 69.
  int previousSize = 24;
  for (int castle = 0; castle < kCastleCount; ++castle) {
    int size = 0;
    for (const auto& [type, amount] : Count(CastleDeck(castle))) size += amount;
    EXPECT_TRUE(size > previousSize && size <= 69) << castle;
    previousSize = size;
  }
  // Not const, because looking up a type that is absent adds it with an amount of zero, which then
  // fails the check.
  auto last = Count(CastleDeck(kCastleCount - 1));
  for (const CardType type : {Traitor, Warden, Overseer, Dog, Owl}) EXPECT_GT(last[type], 0) << Name(type);
  // The three kinds of trap count together, in whatever mix.
  EXPECT_GE(last[AlarmTrap] + last[LightTrap] + last[NoiseTrap], 3);
}

}  // namespace
}  // namespace bw
