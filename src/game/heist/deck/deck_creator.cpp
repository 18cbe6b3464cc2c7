/*
 * Builds the piles that a heist is dealt from and takes cards back into them. Awake seeds the
 * generator of a daily heist; CreateDeck later fills the piles from the mode's recipe, shuffles
 * them and makes some further draws. With a seed, the number, order and ranges of the Draw calls
 * decide the result, so changing any of them changes the day's cards.
 */
#include "game/heist/deck/deck_creator.h"

#include "engine/core/random.h"
#include "engine/platform/date_time.h"
#include "engine/platform/preference_store.h"
#include "game/heist/cards/card.h"
#include "game/heist/contract_thief.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/date_seed.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

// What the current heist's deck is made of; nothing when what it needs is damaged.
std::optional<SeededDeck> Recipe() {
  switch (CurrentGameMode()) {
    case GameMode::Daily: return StoredDeck(pref::kDailyDeck);
    case GameMode::Contract:
      if (IsPlaying(ContractThief::None)) return std::nullopt;
      // NoDeck answers with an empty recipe rather than none, so that IsUsable still accepts the
      // heist.
      return IsPlaying(ContractThief::NoDeck) ? SeededDeck{} : StoredDeck(pref::kContractDeck);
    default: return CastleDeck(CurrentHeistID());
  }
}

// A negative amount adds nothing; insert would take it for a huge count.
void Add(Pile& pile, const DeckEntry& entry) { pile.insert(pile.end(), std::max(entry.amount, 0), entry.card); }

}  // namespace

void DeckCreator::Awake() {
  if (CurrentGameMode() != GameMode::Daily) return;
  // A day that cannot be parsed leaves the generator unset, and IsUsable then refuses the daily
  // heist.
  if (const auto day = DateTime::Parse(Prefs().GetString(pref::kFixedDailyTime))) seededRand.emplace(DateSeed(*day));
}

bool DeckCreator::IsUsable() const { return Recipe() && (seededRand || CurrentGameMode() != GameMode::Daily); }

int DeckCreator::Draw(int min, int max) {
  // Drawn even when the seeded number is returned, so the unseeded generator advances in either
  // case.
  const int unseeded = random::Int(min, max);
  return seededRand ? seededRand->Next(min, max) : unseeded;
}

void DeckCreator::CreateDeck() {
  if (!IsPlaying(ContractThief::NoDeck)) CreateDeckFormSeededDeck(Recipe().value_or(SeededDeck{}));
  deckCreated = true;
  totalDeckSize = GetDeckSize();
}

void DeckCreator::CreateDeckFormSeededDeck(const SeededDeck& recipe) {
  // Wardens join the torches, so that pile holds both kinds of card that give light.
  for (const auto& entry : recipe.enemyCards) Add(entry.card.type == CardType::Warden ? torches : enemies, entry);
  for (const auto& entry : recipe.obstacleCards) Add(entry.card.type == CardType::Torch ? torches : obstacles, entry);
  for (const auto& entry : recipe.skillCards) Add(entry.card.type == CardType::Sneak ? sneaks : hides, entry);
  for (const auto& entry : recipe.treasureCards) Add(treasures, entry);
  if (Prefs().GetBool(pref::kShadowOilActive)) {
    treasures.push_back({1, CardType::ShadowOil});
    // The oil is used up by this deck: the flag is cleared and saved at once, so the next deck
    // gets none.
    Prefs().SetBool(pref::kShadowOilActive, false);
    Prefs().Save();
  }
  // The order of this list matters with a seed, because each pile uses up draws before the next
  // one is shuffled.
  for (Pile* pile : {&enemies, &obstacles, &torches, &sneaks, &treasures}) ShuffleList(*pile);
  SpendMixingDraws();
}

// Takes one draw per card, even for the last: three cards draw below 3, 2 and 1. The upper bound
// must be exclusive, since the number is used as an index.
void DeckCreator::ShuffleList(Pile& pile) {
  Pile rest = std::exchange(pile, {});
  while (!rest.empty()) {
    const auto drawn = rest.begin() + Draw(0, std::ssize(rest));
    pile.push_back(*drawn);
    rest.erase(drawn);
  }
}

// The draws that mixing the piles into one order takes. No deal reads such an order, but every later card of the day
// depends on the draws being made.
void DeckCreator::SpendMixingDraws() {
  constexpr int kCardsMovedUp = 5;
  // Four treasures, six obstacles and a deck of 30 make 4 + 6 + 5 = 15 draws. A deck of fewer than
  // five cards adds only its own size.
  const int draws = std::ssize(treasures) + std::ssize(obstacles) + std::min(GetDeckSize(), kCardsMovedUp);
  for (int i = 0; i < draws; ++i) Draw(0, 1);
}

void DeckCreator::MoveCardBackToDeck(const Card& card) {
  // Keeps the base value, so what light and sight added is not carried into the next deal.
  const CardString returned{card.cardState->value, card.cardType};
  if (card.cardState->canLook) return enemies.push_back(returned);
  switch (card.cardType) {
    case CardType::Torch: torches.push_back(returned); break;
    case CardType::Sneak: sneaks.push_back(returned); break;
    case CardType::Hide: hides.push_back(returned); break;
    case CardType::Treasure:
    case CardType::ShadowOil: treasures.push_back(returned); break;
    case CardType::Door: obstacles.push_back(returned); break;
    // Chest and exit lie in no pile. Each is tracked by a flag alone, and GetDeckSize does not
    // count them.
    case CardType::Chest: chestHasSpawned = false; break;
    case CardType::Exit: exitHasSpawned = false; break;
    default: break;
  }
}

int DeckCreator::GetDeckSize() const {
  return enemies.size() + torches.size() + obstacles.size() + sneaks.size() + hides.size() + treasures.size();
}

}  // namespace bw
