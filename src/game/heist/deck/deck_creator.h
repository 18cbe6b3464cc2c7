#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/seeded_random.h"
#include "game/heist/cards/card_string.h"
#include "game/heist/deck/seeded_deck.h"

namespace bw {

class Card;

using Pile = std::vector<CardString>;

// What is left of a deck; a saved heist keeps all of it. Cards are drawn from the front of a pile.
struct DeckState {
  Pile enemies;
  Pile torches;
  Pile obstacles;
  Pile sneaks;
  Pile hides;
  Pile treasures;
  int totalDeckSize = 0;
  bool deckCreated = false;
  bool chestHasSpawned = false;
  bool exitHasSpawned = false;
};

// The heist's deck. It picks each card by what the board lacks, brings the chest at the half and the exit at the end,
// and after that makes up cards for as long as the heist lasts.
class DeckCreator : public Component, public DeckState {
 public:
  // Only in the daily heist, where it decides every draw.
  std::optional<SeededRandom> seededRand;

  // False when the stored day, contract or seeded deck of this heist is damaged.
  bool IsUsable() const;
  // A whole number from `min` (included) to `max` (excluded); in the daily heist the same for every player.
  int Draw(int min, int max);

  // One card for each free cell.
  Pile GetNextCards();
  // The one card that replaces a knocked-out one.
  Pile GetRandomCard() { return {AddRandom()}; }
  void MoveCardBackToDeck(const Card& card);
  int GetDeckSize() const;
  bool CheckIfDeckIsEmpty() const { return GetDeckSize() == 0; }
  void Clear() { static_cast<DeckState&>(*this) = {}; }

 private:
  struct Census;

  void Awake() override;
  void CreateDeck();
  void CreateDeckFormSeededDeck(const SeededDeck& recipe);
  void ShuffleList(Pile& pile);
  void SpendMixingDraws();

  CardString ChooseCard(const Census& census, int lookerCap);
  CardString ChooseSkill(const Census& census);
  void RescueTorches(Pile& deal);
  CardString AddEnemyType();
  CardString AddTorch();
  CardString AddHide();
  CardString AddSkillType();
  CardString AddTreasure();
  CardString AddObstacle();
  CardString AddRandom();

  float RollPercent();
  CardString RandomLooker();
  CardString RandomObstacle();
  CardString GetRandomCardForHeist();
};

}  // namespace bw
