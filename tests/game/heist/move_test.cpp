/*
 * Checks the rules of a move by its outcome. Most of them stand in a table, where each case gives
 * a board, a path and the stealth, gold and cards expected when the turn ends. The Move test
 * stages the board, taps the path, compares the previewed gold and then walks. The tests after it
 * cover what the table cannot show, such as getting caught, sight during the choice of a path and
 * cards that change after the turn.
 */
#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/presentation/cardview/card_ui.h"
#include "heist_test.h"

namespace bw {
namespace {

using enum ContractThief;

// Stealth and gold are the totals at the turn's end. In FarCardsMultiplyTheNext cell 2 touches the
// thief and pays 2, cell 3 does not touch him, pays 2 and raises the multiplier, and cell 6 pays 2
// times 2, which makes 8. With InvertedMultiplier the near card raises it instead, so three
// treasures of 1 pay 1, 2 and 2. In DoubleGoldBelowTwoStealth the treasure pays 1, the guard
// brings stealth to 1 and pays 2, and the last treasure pays 3 times 2 times 2, in all 15.
struct MoveCase {
  const char* name;
  StagedTable table;
  const char* path;
  int stealth;
  int gold;
  // The staged cards that are left, but for hallways and the thief: cell, type and base value.
  const char* left = "";
  ContractThief thief = None;
};

// clang-format off
const MoveCase kMoves[] = {
    {"FarCardsMultiplyTheNext", {"@ Treasure2 Treasure2 / . . Treasure2 / . . ."}, "236", 10, 8},
    {"DarkGuardCostsAndPays", {"@ Guard2< . / . . . / . . ."}, "23", 8, 2},
    {"DarkGuardFromBehindIsFree", {"@ Guard2> . / . . . / . . ."}, "23", 10, 2},
    {"LitGuardFromBehindCostsAndPays", {"@ Guard2> . / . Torch . / . . ."}, "23", 7, 3, "5:Torch1"},
    {"LitGuardFromTheFrontCallsTheOthers", {"@ Guard2< . / . Torch . / Guard^ . ."}, "23", 7, 0, "5:Torch1 7:Guard2"},
    {"OverseerIsNeverFree", {"@ Overseer2>_ . / . . . / . . ."}, "23", 8, 2},
    {"TakingTheTorchDarkensTheGuard", {"@ Torch Guard2_ / . . . / . . ."}, "23", 7, 2},
    {"WatchedTorchAlarmsTheGuardWhoFollows", {"@ Torch Guard< / . . . / . . ."}, "25", 8, 0, "2:Guard2"},
    {"OwlSeesInTheDarkAndCallsTheHumans", {"@ Treasure Owl< / . . . / Guard> . ."}, "24", 10, 2, "2:Owl1 7:Guard2"},
    {"DogTurnsInTheDarkAndFollows", {"@ . Dog_ / . . . / . . ."}, "24", 10, 0, "2:Dog1"},
    {"DogStrengthensItsGuard", {"@ Guard2< Dog> / . . . / . . ."}, "25", 7, 3, "3:Dog1"},
    {"TakingTheDogWeakensItsGuard", {"@ Dog< Guard2> / . . . / . . ."}, "23", 9, 2},
    {"TwoDogsCountOnce", {"Dog^ Guard2_ Dog^ / . @ . / . . ."}, "24", 7, 3, "1:Dog1 2:Dog1"},
    {"LightSpoilsASneak", {"@ Sneak3 Sneak2 / . Torch . / . . .", 5}, "23", 7, 0, "5:Torch1"},
    {"HideRefillsAtThePathsEnd", {"@ . Hide / . . . / . . .", 3}, "23", 10, 0},
    {"HideOnTheWayDoesNot", {"@ Hide . / . . . / . . .", 3}, "23", 3, 0},
    {"LitHideDoesNot", {"@ . Hide / . . Torch / . . .", 3}, "23", 3, 0, "6:Torch1"},
    {"TraitorTakesWhatThereIs", {"@ Traitor5 . / . . . / . . .", 10, 2}, "23", 15, 0},
    {"ChestPaysByTheMultiplier", {"@ . . / . . Chest3 / . . ."}, "236", 7, 6},
    {"DearChestIsPutBackAndGrows", {"@ Chest3 . / . . . / . . .", 2}, "23", -1, 0, "1:Chest4"},
    {"ChestNeedsAFreeSlot", {"@ Chest3 . / . . . / . . .", 10, 0, "Boots Boots Boots"}, "23", 7, 0, "1:Chest4"},
    {"ChestAfterAHideGetsNoRefill", {"@ Hide Chest5 / . . . / . . .", 3}, "23", -2, 0, "2:Chest6"},
    {"TrapIsDisarmedAtFive", {"@ AlarmTrap Treasure / . Sneak . / . . .", 5}, "23", 5, 1, "5:Sneak1"},
    {"AlarmTrapRaisesItsNeighbours", {"@ AlarmTrap Treasure / . Sneak . / . . .", 4}, "23", 4, 2, "5:Sneak2"},
    {"LightTrapLightsThem", {"@ LightTrap Treasure / . . . / . . .", 4}, "23", 4, 2},
    {"NoiseTrapTurnsABackToTheThief", {"@ NoiseTrap . / . . Guard2< / . . .", 4}, "2596", 4, 4},
    {"LitDoorIsPickedFromItsSide", {"@ Door< . / . Torch . / . . ."}, "23", 9, 0, "5:Torch1"},
    {"GlovedCardIsClimbedOver", {"@ Guard3<* . / . . . / . . ."}, "23", 10, 0, "1:Guard3"},
    {"ShadowStepLeavesTheGuardInMidAir", {"@ . Guard2< / . . . / . . .", 0}, "423", -2, 0, "2:Guard2"},
    {"EmptyRoomRefills", {"@ Hallway3 . / . . . / . . .", 7}, "23698745", 10, 0},
    {"CardsFallIntoGaps", {"Treasure Treasure2 . / . . . / . @ ."}, "745", 10, 0, "2:Treasure2 7:Treasure1"},

    {"FixedStealthGainsNothing", {"@ Sneak2 Hide / . . . / . . .", 3}, "23", 3, 0, "", FixedStealth},
    {"FixedStealthLosesNothingAtAHide", {"@ Hide Chest3 / . . . / . . .", 3}, "23", 0, 3, "", FixedStealth},
    {"RobsAnimalsOnly", {"@ Dog2< Guard2_ / . . . / . . ."}, "23", 6, 2, "", RobsAnimals},
    {"ChestsShrinkFromTwenty", {"@ . . / . . . / . . Chest"}, "23", 10, 0, "9:Chest19", ShrinkingChests},
    {"NearCardsMultiply", {"@ Treasure Treasure / . . Treasure / . . ."}, "236", 10, 5, "", InvertedMultiplier},
    {"DoubleGoldBelowTwoStealth", {"@ Treasure Guard_ / . . Treasure3 / . . .", 2}, "236", 1, 15, "", DoubleGold},
    {"GoldFollowsStealth", {"@ Sneak2 Dog3^ / . . Treasure / . . .", 10, 10}, "236", 11, 11, "", GoldIsStealth},
    {"GoldFollowsAHide", {"@ . Hide / . . . / . . .", 3, 3}, "23", 10, 10, "", GoldIsStealth},
    {"GoldStaysWithAHideThatRefillsNothing", {"@ . Hide / . . . / . . .", 12, 5}, "23", 12, 5, "", GoldIsStealth},
    {"GoldPaysNothingForALitExit", {"@ Treasure Exit< / . . Torch / . . .", 10, 10}, "23", 11, 11, "6:Torch1", GoldIsStealth},
};
// clang-format on

std::string CardsUpTo(int lastID) {
  std::vector<std::string> words;
  // Walks the cells in number order, so the expected text must list them in that order too.
  for (int cell = 1; cell <= kCellCount; ++cell) {
    const Card* card = Table().cards[CellAt(cell)];
    // An ID above the last staged one belongs to a card that came later. A cell can also be empty,
    // because the turn has ended before the next deal.
    if (!card || card->ID() > lastID || card->IsThief() || card->Is(CardType::Hallway)) continue;
    // Takes the base value and not the current one, as when a chest of 3 that was put back reads
    // Chest4.
    words.push_back(fmt::format("{}:{}{}", cell, Name(card->cardType), card->cardState->value));
  }
  return fmt::format("{}", fmt::join(words, " "));
}

class Move : public HeistTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(Move, EndsAsExpected) {
  const MoveCase& move = GetParam();
  EnterAs(move.thief);
  player().Stage(move.table);
  // Must be read after staging and before the walk, so that it parts the staged cards from those
  // made during the move.
  const int lastID = Table().cardIDManager->ID;
  player().Tap(move.path);
  // If a tap was refused, the numbers below would describe another path, so the test stops here.
  ASSERT_EQ(Path(), move.path);
  // The gold already held and the gold previewed for the path must give the same sum that the walk
  // then pays out.
  EXPECT_EQ(Table().gold + Table().previewUIController->currentGold, move.gold);

  WalkPath();
  EXPECT_EQ(Table().stealth, move.stealth);
  EXPECT_EQ(Table().gold, move.gold);
  EXPECT_EQ(CardsUpTo(lastID), move.left);
}

// The case's name becomes the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, Move, testing::ValuesIn(kMoves), [](const auto& info) { return info.param.name; });

using Carry = HeistTest;

TEST_F(Carry, AChestInASlotIsNeitherFarNorNear) {
  EnterAs(None);
  player().Stage({"@ . . / . . Chest3 / . . ."});
  const Ref<Card> chest = CardAt(6);
  game->Wait(0.5);
  // On the board the chest on 6 lies apart from the thief on 1 and shows its path icon in full.
  ASSERT_EQ(chest->cardUI->pathIcon->color.a, 1);
  player().Tap("236");
  WalkPath();
  game->Wait(1);
  // The slot holds the very card that lay on the board, so the icon checked next is the same
  // object as before.
  ASSERT_EQ(Table().inventoryCards[0], chest);
  EXPECT_EQ(chest->cardUI->pathIcon->color.a, 0);
}

using Capture = HeistTest;

TEST_F(Capture, OnAPathComesBelowZeroAndStopsBeforeTheCatcher) {
  // Four stealth against a guard of 4 leaves exactly 0, which is not a capture on a path.
  player().Stage({"@ Treasure2 Guard4_ / . . . / . . .", 4});
  player().Tap("23");
  EXPECT_FALSE(Table().isDead);

  // Here 3 less 4 gives -1. The tap on 6 is refused because the path already ends in a capture,
  // and the thief stops on cell 2 with the treasure's 2 gold.
  player().Stage({"@ Treasure2 Guard4_ / . . Treasure / . . .", 3});
  player().Tap("236");
  EXPECT_EQ(Path(), "23");
  WalkPath();
  EXPECT_TRUE(Table().gameEnd && Table().isDead);
  EXPECT_EQ(Table().gold, 2);
  EXPECT_EQ(Table().cardPlayer->cell(), CellAt(2));
}

TEST_F(Capture, AfterADealComesAtZeroForAThiefWhoIsSeen) {
  // Capture needs both no stealth and a watcher who sees the thief. With 1 stealth he gets away in
  // the light, and with 0 he gets away from a guard in the dark. The torch on 4 lights him for the
  // guard, while the owl needs no light.
  const std::pair<StagedTable, bool> cases[] = {{{"@ Guard< . / Torch . . / . . .", 1}, false},
                                                {{"@ Guard< . / . . . / . . .", 0}, false},
                                                {{"@ Guard< . / Torch . . / . . .", 0}, true},
                                                {{"@ Owl< . / . . . / . . .", 0}, true}};
  for (const auto& [table, isCaught] : cases) {
    player().Stage(table);
    EXPECT_EQ(Table().gameEnd, isCaught) << table.board;
  }
}

using Sight = HeistTest;

// The owl sees the chest in the dark, and the guard who also watches it does not. When the owl joins the path, the
// cards it watched off the path are tested again, those on it are not.
TEST_F(Sight, AWatcherJoiningThePathHidesOnlyWhatIsOffIt) {
  // In the first case the owl is taken alone, so the chest off the path falls out of sight and
  // drops from 4 to its base of 3. In the second the chest was taken before the owl, so it stays
  // visible and pays 4.
  const std::pair<StagedTable, const char*> cases[] = {{{". Chest3 Owl< / . Guard^ @ / . . ."}, "3"},
                                                       {{"@ Chest3 Owl< / . Guard^ . / . . ."}, "23"}};
  for (const auto& [table, path] : cases) {
    SCOPED_TRACE(path);
    player().Stage(table);
    // Held by reference, because the card has to be followed while its sight and value change.
    const Ref<Card> chest = CardAt(2);
    ASSERT_TRUE(chest->cardState->isVisible);
    player().Tap(path);
    ASSERT_EQ(Path(), path);
    const bool isOnPath = chest->cardState->isSelected;
    EXPECT_EQ(chest->cardState->isVisible, isOnPath);
    EXPECT_EQ(chest->cardState->currentValue, isOnPath ? 4 : 3);
    if (isOnPath) EXPECT_EQ(Table().previewUIController->currentGold, 4);
  }
}

using Aftermath = HeistTest;

TEST_F(Aftermath, AChestThatWasTriedAndThenGlovedIsPutBackUnpaid) {
  player().Stage({"@ Chest2 . / . . . / . . .", 10, 0, "ClimbingGloves2"});
  // The first tap takes the chest onto the path and the second takes it off, so it has been tried
  // once before the gloves are used.
  player().Tap("22");
  player().Use(0, CardAt(2));
  player().Tap("23");
  WalkPath();
  // The thief climbs over the gloved chest, which then lies on cell 1, where he came from, and
  // does not count as collected.
  EXPECT_FALSE(Table().chestCollected);
  EXPECT_EQ(CardAt(1).cardType, CardType::Chest);
}

TEST_F(Aftermath, AGuardLosesTheStrengthOfADogThatHasGone) {
  player().Stage({"@ Guard2<* Dog> / . . . / . . ."});
  // The state is kept rather than looked up again, since the guard leaves cell 2 during the move.
  const Ref<CardState> guard = StateAt(2);
  // The dog's extra point goes into the base value itself, so it has to be taken off again when
  // the dog is gone. The guard is gloved and therefore outlasts the move that takes the dog.
  EXPECT_EQ(guard->value, 3);
  player().Tap("23");
  player().Move();
  EXPECT_EQ(guard->value, 2);
  EXPECT_FALSE(guard->isBuffedByDog);
}

TEST_F(Aftermath, OneThiefsEquipmentGrowsWithAnEmptyRoom) {
  EnterAs(GrowingEquipment);
  player().Stage({"@ . . / . . . / . . .", 12, 0, "Cloak5"});
  // The path covers all eight other cells, which makes it an empty room.
  player().Tap("23698745");
  WalkPath();
  EXPECT_EQ(Table().inventoryCards[0]->cardState->currentValue, 6);
  // A refill brings stealth up to 10. Starting at 12 shows that it does not bring a higher value
  // down.
  EXPECT_EQ(Table().stealth, 12);
}

}  // namespace
}  // namespace bw
