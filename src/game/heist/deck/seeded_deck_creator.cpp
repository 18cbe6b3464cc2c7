/*
 * Turns a seed into the JSON text of a whole deck, first the board cards and then three pieces of
 * equipment. Both steps draw from one random sequence, so a draw added, dropped or moved changes
 * everything after it. The text has the form that StoredDeck reads back.
 */
#include "game/heist/deck/seeded_deck_creator.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/seeded_random.h"
#include "game/heist/deck/seeded_deck.h"
#include "game/shell/data/record.h"

namespace bw {
namespace {

using enum CardType;

constexpr int kEquipmentCount = 3;

// The order of the draws is part of the game: every device must make the same deck from the same seed.
SeededDeck DrawBoardCards(SeededRandom& random) {
  // The upper bound is excluded, so 5 and 11 give 5 to 10 copies. The amount is returned for the
  // sum of lookers below.
  const auto add = [&random](std::vector<DeckEntry>& list, CardString card, int min, int max) {
    return list.emplace_back(card, random.Next(min, max)).amount;
  };
  SeededDeck deck;
  int unlitLookers = add(deck.enemyCards, {1, Guard}, 5, 11);
  unlitLookers += add(deck.enemyCards, {1, Dog}, 1, 5);
  unlitLookers += add(deck.enemyCards, {1, Owl}, 1, 5);
  add(deck.enemyCards, {1, Warden}, 3, 6);
  unlitLookers += add(deck.enemyCards, {1, Overseer}, 2, 4);
  add(deck.enemyCards, {1, Traitor}, 1, 3);
  // Torches follow the lookers that bring no light, so Wardens and Traitors stay out of the sum.
  // It runs from 9 to 21, which gives 3 or 4 torches at the least and 15 or 16 at the most.
  add(deck.obstacleCards, {1, Torch}, unlitLookers - 6, unlitLookers - 4);
  add(deck.obstacleCards, {0, Door}, 0, 4);
  add(deck.obstacleCards, {0, NoiseTrap}, 0, 3);
  add(deck.obstacleCards, {0, AlarmTrap}, 0, 3);
  add(deck.obstacleCards, {0, LightTrap}, 0, 2);
  add(deck.skillCards, {1, Sneak}, 3, 6);
  add(deck.skillCards, {2, Sneak}, 2, 4);
  add(deck.skillCards, {0, Hide}, 1, 3);
  add(deck.treasureCards, {1, Treasure}, 3, 8);
  return deck;
}

// A Cloak gets 5 to 8, a FocusPotion 2 or 3, and the others 2 to 5.
int GetEquipmentValue(SeededRandom& random, CardType type) {
  if (type == Cloak) return random.Next(5, 9);
  return random.Next(2, type == FocusPotion ? 4 : 6);
}

std::vector<SeededEquipmentCard> DrawEquipment(SeededRandom& random) {
  std::vector candidates = {WaterArrow,     RopeArrow,     NoiseArrow, Cloak,       BlackJack,      Boots,
                            BlindingPowder, NumbingPoison, RagePoison, FocusPotion, ClimbingGloves, GuildSymbol};
  std::vector<SeededEquipmentCard> equipment;
  for (int i = 0; i < kEquipmentCount; ++i) {
    // The type is drawn before its value. Erasing it below prevents repeats and shrinks the range
    // from 12 to 11 to 10, so the order of the candidates matters too.
    const CardType type = candidates[random.Next(0, std::ssize(candidates))];
    equipment.push_back({{GetEquipmentValue(random, type), type}});
    std::erase(candidates, type);
  }
  return equipment;
}

}  // namespace

std::string SeededDeckCreator::GetSeededDeckJson(std::int32_t seed) {
  Log(fmt::format("Create Seeded Deck for Seed: {}", seed));
  SeededRandom random(seed);
  SeededDeck deck = DrawBoardCards(random);
  deck.seededEquipmentCards = DrawEquipment(random);
  return ToJson(SeededDeckObj{deck});
}

}  // namespace bw
