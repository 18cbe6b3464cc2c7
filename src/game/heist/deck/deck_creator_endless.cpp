// The cards that an empty deck makes up. Each castle adds to the cast of the one before.
#include "engine/core/random.h"
#include "game/heist/deck/deck_creator.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

using enum CardType;

// The castle whose cast this heist has: the daily heist and the contracts have the last one's.
int CastIndex() {
  const int heistID = CurrentHeistID();
  return CurrentGameMode() == GameMode::Normal && IsCastle(heistID) ? heistID : kCastleCount - 1;
}

// A card, and the roll from which it comes.
struct Chance {
  float from;
  CardType type;
};

std::vector<Chance> ChancesIn(int castle) {
  switch (castle) {
    case 0: return {{0, Door}, {10, Torch}, {50, Guard}};
    case 1: return {{0, Door}, {10, Torch}, {50, Guard}, {80, Dog}};
    case 2: return {{0, Door}, {10, Torch}, {50, Guard}, {80, Owl}, {90, Dog}};
    default: return {{0, Door}, {10, Warden}, {30, Torch}, {40, Overseer}, {50, Owl}, {60, Guard}, {70, Dog}};
  }
}

}  // namespace

float DeckCreator::RollPercent() {
  const float unseeded = random::Float() * 100;
  return seededRand ? seededRand->Next(1, 101) : unseeded;
}

CardString DeckCreator::RandomLooker() {
  constexpr std::array kLookers = {Guard, Warden, Dog, Owl, Overseer};
  constexpr std::array<int, kCastleCount> kKnownInCastle = {1, 3, 4, 5};
  return {1, kLookers[Draw(0, kKnownInCastle[CastIndex()])]};
}

CardString DeckCreator::RandomObstacle() {
  constexpr std::array kTraps = {NoiseTrap, LightTrap, AlarmTrap};
  if (RollPercent() < 30 || CastIndex() == 0) return {1, Door};
  return {1, kTraps[Draw(0, CastIndex() == 1 ? 2 : 3)]};
}

CardString DeckCreator::GetRandomCardForHeist() {
  const float roll = RollPercent();
  CardType type = Door;
  for (const Chance& chance : ChancesIn(CastIndex())) {
    if (roll >= chance.from) type = chance.type;
  }
  return {type == Door ? 0 : 1, type};
}

}  // namespace bw
