/*
 * Checks that each contract thief bends one number of play, and bends it in contract mode alone. A
 * row of the table stages a board, taps a path, walks it if asked and reads one value off the
 * global table. The parameterised test plays every row in contract mode and then in normal mode,
 * and lastly has a bot finish a contract heist. The measures read live state, so they have to run
 * before another heist is entered.
 */
#include <set>

#include "support/bot.h"
#include "support/game_test.h"

namespace bw {
namespace {

// One scene, played by the player's own thief and by a contract's, and the number in which they differ.
struct Rule {
  const char* name;
  ContractThief thief;
  // Without a board, the first deal stands.
  StagedTable table;
  std::string taps;
  bool isWalked;
  int (*measure)();
  int ordinary, bent;
};

// GoogleTest finds this by argument lookup, so it stays in the namespace of Rule; a failure then
// names the rule.
void PrintTo(const Rule& rule, std::ostream* out) { *out << rule.name; }

// Yields the first match in column order, or null; ChestValue dereferences the result, so its row
// needs a chest that is still on the table after the walk.
const Card* Find(CardType type) {
  for (const Card* card : Table().cards.ByColumn()) {
    if (card->Is(type)) return card;
  }
  return nullptr;
}

int PathLength() { return static_cast<int>(Table().selectedCards.size()); }
int PreviewedStealth() { return Table().currentStealth; }
int Multiplier() { return Table().cardMultiplier; }
int Gold() { return Table().gold; }
int ChestValue() { return Find(CardType::Chest)->cardState->value; }
int FirstEquipmentValue() { return Table().inventoryCards[0]->cardState->currentValue; }
int ExitsAndChests() { return (Find(CardType::Exit) != nullptr) + (Find(CardType::Chest) != nullptr); }
int KindsOfEquipment() {
  std::set<CardType> kinds;
  for (const Ref<Card>& card : Table().inventoryCards) kinds.insert(card->cardType);
  return static_cast<int>(kinds.size());
}

using enum ContractThief;
// Tap digits count cells from 1, row by row. Moth starts at 5 and taps Sneak2 in cell 2: a normal
// heist previews 5 + 2 = 7, the contract stays at 5. Ram taps cell 2 twice, which leaves a path of
// 0 or, without take-backs, 1.
const Rule kRules[] = {
    {"Ram", NoTakeBacks, {"@ . . / . . . / . . ."}, "22", false, PathLength, 0, 1},
    {"Moth", FixedStealth, {"@ Sneak2 . / . . . / . . .", 5}, "2", false, PreviewedStealth, 7, 5},
    {"Mole", RobsAnimals, {"@ Guard2^ . / . . . / . . ."}, "25", true, Gold, 2, 0},
    {"MoleWithDog", RobsAnimals, {"@ Dog2^ . / . . . / . . ."}, "25", true, Gold, 0, 2},
    {"Heron", ShrinkingChests, {"@ . . / . . . / . . Chest1"}, "25", true, ChestValue, 2, 19},
    {"Fox", TripleEquipment, {}, "", false, KindsOfEquipment, 3, 1},
    {"Crab", InvertedMultiplier, {"@ . . / . Torch . / . . ."}, "5", false, Multiplier, 1, 2},
    {"Jackdaw", DoubleGold, {"@ Treasure4 . / . . . / . . .", 1}, "25", true, Gold, 4, 8},
    {"Hare", GrowingEquipment, {"@ . . / . . . / . . .", 10, 0, "Boots2"}, "23654789", true, FirstEquipmentValue, 2, 3},
    {"Lynx", NoDeck, {}, "", false, ExitsAndChests, 0, 2},
    {"Toad", GoldIsStealth, {"@ Sneak2 . / . . . / . . .", 5, 5}, "25", true, Gold, 5, 7},
};

class ContractRule : public GameTest, public testing::WithParamInterface<Rule> {
 protected:
  // The three ids differ, which is why Fox counts 3 kinds in a normal heist. The thief is passed
  // in both modes, so only the mode can make the difference.
  void Enter(GameMode mode) { HeistPlayer(*game).Enter({.mode = mode, .loadout = "3,0,7", .thief = GetParam().thief}); }

  int Play(GameMode mode) {
    const Rule& rule = GetParam();
    Enter(mode);
    HeistPlayer player(*game);
    if (!rule.table.board.empty()) player.Stage(rule.table);
    player.Tap(rule.taps);
    if (rule.isWalked) player.Move();
    return rule.measure();
  }
};

TEST_P(ContractRule, HoldsOnlyInItsContractWhichTheBotCanPlayToTheEnd) {
  EXPECT_EQ(Play(GameMode::Contract), GetParam().bent);
  EXPECT_EQ(Play(GameMode::Normal), GetParam().ordinary);

  // Play ended in a normal heist, so the bot needs a new contract one.
  Enter(GameMode::Contract);
  Bot bot(*game);
  bot.PlayHeist();
  EXPECT_TRUE(Table().gameEnd) << "after " << bot.moves() << " moves";
}

INSTANTIATE_TEST_SUITE_P(, ContractRule, testing::ValuesIn(kRules), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace bw
