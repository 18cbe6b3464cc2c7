// Which card comes next. The number and order of the draws are part of the game: the daily heist repeats them.
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"

namespace bw {
namespace {

using enum CardType;

// The two digits of a card face are its value and type; the exit is the one fixed card here with
// value 0.
constexpr CardString kChest{1, Chest};
constexpr CardString kExit{0, Exit};
constexpr CardString kTorch{1, Torch};
constexpr CardString kWarden{1, Warden};

constexpr int kFirstTurnWithHides = 3;
constexpr int kLastTurnOfSureSneaks = 3;
constexpr int kLowStealth = 4;

// The pile must not be empty, since front() and erase() need an element; the callers below test
// for that first. Taking from the front keeps the order that the pile was given.
CardString TakeFirst(Pile& pile) {
  const CardString card = pile.front();
  pile.erase(pile.begin());
  return card;
}

// The roll runs from 0 to 100: 0 to 4 allow four lookers, 5 to 89 three, and 90 to 100 two.
int LookerCap(int roll) { return roll < 5 ? 4 : roll < 90 ? 3 : 2; }

}  // namespace

// What the board holds. A card counts differently while it is being dealt than once it lies there.
struct DeckCreator::Census {
  int lookers = 0;
  int torches = 0;
  int obstacles = 0;
  int sneaks = 0;
  int hides = 0;

  // A lying Warden adds to the lookers by its type, even when its canLook is false, and not to the
  // torches. A lying trap adds nothing.
  void CountLying(const Card& card) {
    lookers += card.cardState->canLook + card.Is(Warden);
    CountPlain(card.cardType);
  }

  // A Warden just dealt stands in for a torch instead of a looker, and a trap counts as an
  // obstacle. An Owl or a Traitor adds to no count, so the next cell is chosen as if it were not
  // there.
  void CountDealt(CardType type) {
    lookers += type == Guard || type == Dog || type == Overseer;
    torches += type == Warden;
    obstacles += IsTrap(type);
    CountPlain(type);
  }

  void CountPlain(CardType type) {
    torches += type == Torch;
    obstacles += type == Door;
    sneaks += type == Sneak;
    hides += type == Hide;
  }
};

Pile DeckCreator::GetNextCards() {
  if (!deckCreated) CreateDeck();
  Census census;
  for (const Card* card : Table().cards.ByColumn()) census.CountLying(*card);
  // The draw is unused, but every later card of the day depends on it being made.
  Draw(3, 5);
  // Rolled once for the whole deal, so all its cells share one cap.
  const int lookerCap = LookerCap(Draw(0, 101));

  Pile deal(Table().cards.FreeCells().size());
  // The census grows with each choice, so a later cell sees what the earlier ones were given.
  for (CardString& card : deal) {
    card = ChooseCard(census, lookerCap);
    census.CountDealt(card.type);
  }
  // Without this, the cards would lie in the order of need, with the exit or chest first.
  ShuffleList(deal);
  // Tested after the choices, because this very deal may have taken the last card.
  if (CheckIfDeckIsEmpty()) RescueTorches(deal);
  return deal;
}

CardString DeckCreator::ChooseCard(const Census& census, int lookerCap) {
  // The flag flips only when the size test has passed, so each of the two comes once. If both fall
  // due together, the exit takes this cell and the chest the next. With a total of 41 the chest
  // comes once 20 cards or fewer are left.
  if (CheckIfDeckIsEmpty() && !std::exchange(exitHasSpawned, true)) return kExit;
  if (GetDeckSize() <= totalDeckSize / 2 && !std::exchange(chestHasSpawned, true)) return kChest;
  if (census.lookers < lookerCap) return Draw(1, 101) < 15 ? AddRandom() : AddEnemyType();
  if (census.sneaks < 1) return ChooseSkill(census);
  if (census.torches < 2) return AddTorch();
  // The roll is made even when an obstacle already settles the answer, so the sequence moves on by
  // one either way. Without an obstacle, 1 to 51 give treasure, 52 to 90 an obstacle and 91 to 100
  // any card.
  const int roll = Draw(1, 101);
  if (census.obstacles >= 1 || roll < 52) return AddTreasure();
  return roll < 91 ? AddObstacle() : AddRandom();
}

CardString DeckCreator::ChooseSkill(const Census& census) {
  if (Table().turn <= kLastTurnOfSureSneaks) return AddSkillType();
  if (Table().currentStealth <= kLowStealth) return census.hides < 1 ? AddHide() : AddSkillType();
  // The daily range has one more number: 0 to 29 give treasure there, 1 to 29 elsewhere. Evening
  // them out would change the daily draws.
  return Draw(seededRand ? 0 : 1, 101) > 29 ? AddSkillType() : AddTreasure();
}

// Without a deck the board could stay dark for good, and a dark board is no challenge.
void DeckCreator::RescueTorches(Pile& deal) {
  const auto isLightSource = [](const Card* card) { return card->cardState->canIlluminate; };
  if (std::ranges::count_if(Table().cards.ByColumn(), isLightSource) > 1) return;
  if (std::ranges::any_of(deal, [](CardString card) { return card == kTorch || card == kWarden; })) return;
  int missing = 2;
  for (CardString& card : deal) {
    // The order of the tests matters: a chest or exit is skipped without using up a torch. Exit,
    // Guard, Sneak, Treasure becomes Exit, Torch, Torch, Treasure.
    if (card != kChest && card != kExit && missing-- > 0) card = kTorch;
  }
  ShuffleList(deal);
}

CardString DeckCreator::AddEnemyType() {
  if (CheckIfDeckIsEmpty()) return RandomLooker();
  // Light and obstacles step in, in this order, when the enemies have run out.
  for (Pile* pile : {&enemies, &torches, &obstacles}) {
    if (!pile->empty()) return TakeFirst(*pile);
  }
  return AddRandom();
}

CardString DeckCreator::AddTorch() {
  if (CheckIfDeckIsEmpty()) return kTorch;
  return torches.empty() ? AddEnemyType() : TakeFirst(torches);
}

CardString DeckCreator::AddHide() { return hides.empty() ? AddSkillType() : TakeFirst(hides); }

CardString DeckCreator::AddSkillType() {
  if (!sneaks.empty()) return TakeFirst(sneaks);
  return hides.empty() ? AddRandom() : TakeFirst(hides);
}

CardString DeckCreator::AddTreasure() { return treasures.empty() ? AddRandom() : TakeFirst(treasures); }

CardString DeckCreator::AddObstacle() {
  if (CheckIfDeckIsEmpty()) return RandomObstacle();
  if (!obstacles.empty()) return TakeFirst(obstacles);
  // The obstacles have run out but the deck has not: 65 rolls in 100 go to the enemies' chain, the
  // rest to treasure.
  return Draw(1, 101) <= 65 ? AddEnemyType() : AddTreasure();
}

// The last resort of the other Add methods; it calls none of them, so their fallbacks cannot run
// in circles. Each pile left has the same chance, whatever its size. If only hides remain before
// turn 3, a card is made up and the hides stay.
CardString DeckCreator::AddRandom() {
  std::vector piles = {&enemies, &obstacles, &torches, &sneaks, &hides, &treasures};
  if (Table().turn < kFirstTurnWithHides) std::erase(piles, &hides);
  std::erase_if(piles, [](const Pile* pile) { return pile->empty(); });
  return piles.empty() ? GetRandomCardForHeist() : TakeFirst(*piles[Draw(0, std::ssize(piles))]);
}

}  // namespace bw
