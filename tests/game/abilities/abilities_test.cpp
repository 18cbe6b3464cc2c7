/*
 * Plays ability cards on small staged boards and checks the effect, the cost and what is left in
 * the slots. Boards are written as three rows, with cells counted from 1 at the top left to 9 at
 * the bottom right, and @ is the thief. Stage sets up the table, Use plays the card of a slot on a
 * target, and the test then reads the table directly. Abilities that compete with a target's value
 * share one table of cases and three tests; the rest have their own.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/platform/terms.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/deck/deck_creator.h"
#include "game/shell/data/equipment_data_manager.h"
#include "support/game_test.h"
#include "support/heist_player.h"

namespace bw {
namespace {

using enum CardType;

// Takes a cell from 1 to 9 and looks the card up anew, so it gives whichever card lies there after
// a move or swap.
CardState& StateAt(int cell) { return *CardAt(cell).cardState; }
std::vector<LookingDir> GazeAt(int cell) { return CardAt(cell).Get<LookingBehavior>()->currentLookingDirs; }

// The three slots, as "- Boots2 -".
std::string Slots() {
  std::vector<std::string> words;
  for (const Card* card : Table().inventoryCards) {
    words.push_back(card ? fmt::format("{}{}", Name(card->cardType), card->cardState->currentValue) : "-");
  }
  return fmt::format("{}", fmt::join(words, " "));
}

class AbilitiesTest : public GameTest {
 protected:
  // Made afresh on each call, so whatever must last between calls has to live in the game.
  HeistPlayer player() { return HeistPlayer(*game); }
};

// Every contest is against the card in cell 1, with the thief in cell 9.
struct Contested {
  CardType ability;
  std::string board;
  // A cell that this ability may not be played on, however strong it is.
  int illegalCell;
  // Also used to prove that nothing happened, so it must be false on the staged board.
  std::function<bool()> tookEffect;
};

// The effect does not grow with the lead: NumbingPoison leaves Guard2 at 1 and RagePoison leaves
// Treasure2 at 3, whether the card wins by 3 or ties.
const std::vector<Contested> kContested = {
    {WaterArrow, "Torch2 . . / . . . / . . @", 3,
     [] { return !StateAt(1).isIlluminated && !StateAt(2).isIlluminated; }},
    {RopeArrow, "Treasure2 . . / . . . / . . @", 9, [] { return CardAt(1).IsThief() && CardAt(9).Is(Treasure); }},
    {NoiseArrow, "Treasure2 Guard_ . / . . . / . . @", 9, [] { return GazeAt(2) == std::vector{LookingDir::left}; }},
    {BlackJack, "Guard2> . . / . . . / . . @", 9, [] { return Table().amountOfBlackJackUsedOnEnemy == 1; }},
    {BlindingPowder, "Owl2> . . / . . . / . . @", 3, [] { return GazeAt(1).empty() && !StateAt(2).isVisible; }},
    {NumbingPoison, "Guard2> . . / . . . / . . @", 3, [] { return StateAt(1).value == 1; }},
    {RagePoison, "Treasure2 . Hide / . . . / . . @", 3, [] { return StateAt(1).value == 3; }},
    {ClimbingGloves, "Guard2> . Door* / . . . / . . @", 3, [] { return StateAt(1).hasClimbingGloves; }},
    {GuildSymbol, "Guard2> . Dog_ / . . . / . . @", 3, [] { return CardAt(1).Is(Traitor) && StateAt(1).value == 2; }},
};

class ContestTest : public AbilitiesTest, public testing::WithParamInterface<Contested> {
 protected:
  // Puts the ability into the middle slot, that much stronger than its target.
  void Stage(int lead) {
    // Staged twice, because a card's current value can differ from the one written on the board.
    // The first pass reads it, and the second deals an ability of that value plus the lead: 2 and
    // 3 give a 5.
    player().Stage({.board = GetParam().board});
    const int value = StateAt(1).currentValue + lead;
    player().Stage({.board = GetParam().board, .slots = fmt::format("Chest1 {}{}", Name(GetParam().ability), value)});
    // Sounds from the staging must not count towards WasHeard.
    Audio().ClearPlayed();
  }
  static bool WasHeard() { return std::ranges::count(Audio().played(), Name(GetParam().ability)) == 1; }
};

TEST_P(ContestTest, AWinKeepsTheRemainderAndATieUsesTheCardUp) {
  // With a lead of 3, a 5 against a 2 leaves a 3 in the slot. With a lead of 0 nothing remains and
  // the slot is empty.
  for (const int lead : {3, 0}) {
    Stage(lead);
    player().Use(1, CardAt(1));
    EXPECT_TRUE(GetParam().tookEffect()) << lead;
    EXPECT_TRUE(WasHeard());
    EXPECT_EQ(Slots(), lead > 0 ? fmt::format("Chest1 {}3 -", Name(GetParam().ability)) : "Chest1 - -");
    EXPECT_EQ(Table().cards.ByColumn().size(), kCellCount);
    game->Wait(3);
  }
}

TEST_P(ContestTest, AStrongerOrIllegalTargetSendsTheCardBack) {
  // First a card one too weak on a legal target, then one 5 stronger than cell 1 on the forbidden
  // cell, so strength cannot be the reason for the refusal.
  for (const auto& [lead, cell] : {std::pair{-1, 1}, std::pair{5, GetParam().illegalCell}}) {
    Stage(lead);
    const std::string before = Slots();
    player().Use(1, CardAt(cell));
    EXPECT_FALSE(GetParam().tookEffect() || WasHeard()) << cell;
    EXPECT_EQ(Slots(), before);
    // The origin of the slot is the card's resting place, so it has really gone back and is not
    // left where it was dropped.
    EXPECT_EQ(Vec2(Table().inventoryCards[1]->gameObject().localPosition), Vec2(0, 0));
  }
}

TEST_P(ContestTest, ALostContestCostsTheCard) {
  // A tie is enough to win, so the card is accepted and takes flight. The target then grows by one
  // and beats it.
  Stage(0);
  game->Drag(Driver::ScreenPosition(Table().inventoryCards[1]), Driver::ScreenPosition(CardAt(1)));
  // Only a target that grows while the card is in flight can beat it.
  ++StateAt(1).currentValue;
  // Polls for the message for up to 2 seconds, since it appears some time after the drop.
  EXPECT_TRUE(game->WaitUntil([] { return std::ranges::count(Driver::Texts(), Translate("ability.failed")) > 0; }, 2));
  player().AwaitTurn();
  EXPECT_FALSE(GetParam().tookEffect() || WasHeard());
  // Unlike a refused card, a beaten one is gone, though it had no effect.
  EXPECT_EQ(Slots(), "Chest1 - -");
}

// The card names become the test names, which must be unique, so an ability can appear only once
// in the table.
INSTANTIATE_TEST_SUITE_P(, ContestTest, testing::ValuesIn(kContested),
                         [](const auto& test) { return std::string(Name(test.param.ability)); });

TEST_F(AbilitiesTest, FourCardsArePlayedOnTheThiefAloneAndSpentWhole) {
  // The staged stealth is 3. Cloak4 raises it to 7. ShadowOil2 turns 2 of it into gold and leaves
  // 1, while ShadowOil5 finds just 3 to turn and stops at 0 stealth and 3 gold.
  const std::vector<std::pair<std::string, std::function<bool()>>> cases = {
      {"Cloak4", [] { return Table().stealth == 7 && Table().currentStealth == 7; }},
      {"Boots2", [] { return StateAt(5).silentBootsActive && StateAt(5).currentSilentSteps == 2; }},
      {"FocusPotion3", [] { return Table().cardMultiplier == 3 && Table().focusPotionValue == 3; }},
      {"ShadowOil2", [] { return Table().stealth == 1 && Table().gold == 2; }},
      {"ShadowOil5", [] { return Table().stealth == 0 && Table().gold == 3; }},
  };
  for (const auto& [card, tookEffect] : cases) {
    player().Stage({.board = ". . . / . @ . / . . .", .stealth = 3, .slots = card});
    // Cell 1 is not the thief, so the card must stay in its slot, ready for the second try on cell
    // 5.
    player().Use(0, CardAt(1));
    EXPECT_FALSE(tookEffect()) << card;
    EXPECT_EQ(Slots(), card + " - -");
    player().Use(0, CardAt(5));
    EXPECT_TRUE(tookEffect()) << card;
    EXPECT_EQ(Slots(), "- - -");
    game->Wait(3);
  }
}

TEST_F(AbilitiesTest, TheCloakObeysTheContractThieves) {
  // From 3 stealth, Cloak4 adds nothing for the first thief. The second reaches 7 and gains the
  // same 4 as gold.
  for (const auto& [thief, stealth, gold] :
       {std::tuple{ContractThief::FixedStealth, 3, 0}, std::tuple{ContractThief::GoldIsStealth, 7, 4}}) {
    player().Enter({.mode = GameMode::Contract, .thief = thief});
    player().Stage({.board = ". . . / . @ . / . . .", .stealth = 3, .slots = "Cloak4"});
    player().Use(0, CardAt(5));
    EXPECT_EQ(Table().stealth, stealth);
    EXPECT_EQ(Table().gold, gold);
  }
}

TEST_F(AbilitiesTest, CompletesUpgradeTasksAtTheirThresholds) {
  // Stealth 18 makes the first Cloak1 reach 19 and the second 20, where the task completes.
  player().Stage({.board = "Treasure5 . . / . @ . / . . .", .stealth = 18, .slots = "Cloak1 Cloak1 RagePoison20"});
  const auto thirdTaskOf = [](CardType type) -> const Upgrade& {
    auto& cards = EquipmentDataManager::Instance->equipment.equipmentCards;
    EquipmentCard& card = *std::ranges::find(cards, Name(type), &EquipmentCard::name);
    card.isUnlocked = true;
    // The two earlier upgrades are marked as finished, so that the third is the one in progress.
    card.upgrade[0] = card.upgrade[1] = {.isCompleted = true, .isUpgraded = true};
    // The reference points into the equipment list and holds only while that list is not resized.
    return card.upgrade[2];
  };
  const Upgrade& cloakTask = thirdTaskOf(Cloak);
  const Upgrade& numbingTask = thirdTaskOf(NumbingPoison);

  player().Use(0, CardAt(5));
  EXPECT_FALSE(cloakTask.isCompleted);
  player().Use(1, CardAt(5));
  EXPECT_TRUE(cloakTask.isCompleted);
  player().Use(2, CardAt(1));
  EXPECT_FALSE(numbingTask.isCompleted);
  // Both cloaks are spent, so the remainder of the RagePoison has moved from slot 2 to slot 0.
  player().Use(0, CardAt(1));
  EXPECT_TRUE(numbingTask.isCompleted);
}

TEST_F(AbilitiesTest, ALitExitCostsNothingAndTheRemainderTakesTheFirstFreeSlot) {
  player().Stage({.board = "Exit Torch . / . . . / . . @", .slots = "Cloak1 RopeArrow2"});
  // Without a value on the Exit, the check that it costs nothing would prove nothing.
  ASSERT_GT(StateAt(1).currentValue, 0);
  // Spending the cloak empties slot 0. The RopeArrow is then played from slot 1, and its remainder
  // lands in slot 0, still worth 2.
  player().Use(0, CardAt(9));
  player().Use(1, CardAt(1));
  EXPECT_EQ(Slots(), "RopeArrow2 - -");
  EXPECT_EQ(CardAt(9).position(), Table().SlotPosition(CellAt(9)));
  EXPECT_TRUE(CardAt(9).Is(Exit));
}

TEST_F(AbilitiesTest, ADousedTorchStaysOutBesideAnotherUntilTheTurnEnds) {
  player().Stage({.board = ". . . / . . . / Torch Torch @", .slots = "WaterArrow3"});
  player().Use(0, CardAt(7));
  // Cell 7 stays dark although the torch in cell 8 is next to it, and cell 5 is still lit from
  // below by that torch.
  EXPECT_FALSE(StateAt(7).isIlluminated || StateAt(4).isIlluminated);
  EXPECT_TRUE(StateAt(5).isIlluminated);
  player().Tap("63");
  player().Move();
  EXPECT_TRUE(StateAt(7).isIlluminated);
}

TEST_F(AbilitiesTest, AKnockedOutCardReturnsToTheDeckAndTheFirstWatcherTakesItsCell) {
  player().Stage({.board = "Treasure . . / Owl_ . . / Guard3^ Owl< @", .slots = "BlackJack9"});
  // Two Owls face cell 7, one from above and one from the right, so the ID is needed to tell which
  // of them moved in.
  const int firstOwl = StateAt(4).ID;
  const int deckSize = Table().deckCreator->GetDeckSize();
  player().Use(0, CardAt(7));
  EXPECT_EQ(StateAt(7).ID, firstOwl);
  EXPECT_TRUE(CardAt(8).Is(Owl));
  // The Treasure has followed from cell 1 into the cell that the Owl left.
  EXPECT_TRUE(CardAt(4).Is(Treasure));
  // One went in and one was dealt.
  EXPECT_EQ(Table().deckCreator->GetDeckSize(), deckSize);
}

TEST_F(AbilitiesTest, ADragThatThePauseCutsOffLeavesNoMarkedTargetBehind) {
  player().Stage({.board = "Treasure . . / . . . / . . @", .slots = "BlackJack5 BlindingPowder5"});
  game->FingerDown(Driver::ScreenPosition(Table().inventoryCards[0]));
  game->FingerMove(Driver::ScreenPosition(CardAt(1)));
  game->Wait(0.5);
  ASSERT_TRUE(StateAt(1).isHighlighted);
  // The game is paused while the finger is still down, so the release comes when the drag can no
  // longer end normally.
  game->Back();
  game->FingerUp();
  game->PressWhenReady("Close");
  player().AwaitTurn();
  EXPECT_FALSE(StateAt(1).isHighlighted);
  EXPECT_EQ(Vec2(Table().inventoryCards[0]->gameObject().localPosition), Vec2(0, 0));

  // The Treasure is a target for the BlackJack but not for the BlindingPowder. Its refusal shows
  // that nothing of the broken drag carries over to the next card.
  player().Use(1, CardAt(1));
  EXPECT_EQ(Slots(), "BlackJack5 BlindingPowder5 -");
}

}  // namespace
}  // namespace bw
