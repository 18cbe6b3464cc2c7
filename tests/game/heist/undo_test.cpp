/*
 * Lays cards on a path, takes them back, and requires the table to read exactly as it did before
 * each of them. Snapshot turns the table into text, with Describe giving the line for each card,
 * so a failed comparison prints both states in words. TryAndTakeBack keeps a snapshot for each
 * card laid and compares on the way back. Tests drive it with hand-made boards, with boots and
 * with random boards; the torch test compares two snapshots itself, because it changes a card's
 * state before the first.
 */
#include <fmt/format.h>

#include <random>
#include <set>

#include "engine/graphics/text.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/presentation/cardview/card_ui.h"
#include "heist_test.h"

namespace bw {
namespace {

// Joins the items as integers, each with a comma after it, so 2 and 5 give "2,5," and an empty
// list gives nothing. The cast lets it take enums too.
template <class List>
std::string Numbers(const List& list) {
  std::string text;
  for (const auto item : list) text += fmt::format("{},", static_cast<int>(item));
  return text;
}

std::string Describe(const Card& card) {
  const CardState& s = *card.cardState;
  // Icons and watchers pass through a set, so their order and repeats do not count as a
  // difference. The animation states are compared as the card holds them.
  std::string text =
      fmt::format("{} value {}/{} lit {} seen {} shadow {} framed {} moods {} icons {}", Name(card.cardType), s.value,
                  s.currentValue, s.isIlluminated, s.isVisible, s.isShadowStepped, s.isPreviewHighlighted,
                  Numbers(s.cardAnimationState),
                  Numbers(std::set(card.cardUI->stateIconList.begin(), card.cardUI->stateIconList.end())));
  text += fmt::format(" shows {} watchers {}", card.cardUI->cardValueText->text(),
                      Numbers(std::set(s.lookedAtByCards.begin(), s.lookedAtByCards.end())));
  // The tint is left out for a card on the path, so it is compared only for cards that are not
  // selected.
  if (!s.isSelected)
    text += fmt::format(" tint {} {}", card.cardUI->cardValueText->color.r, card.cardUI->cardValueText->color.b);
  // Gaze and follow behaviours are asked for only on cards that can look.
  if (!s.canLook) return text;
  return text + fmt::format(" gazes {} follows {} {}", Numbers(card.Get<LookingBehavior>()->currentLookingDirs),
                            s.shouldFollow, Numbers(card.Get<FollowBehavior>()->cardToFollowIDs));
}

// All that a player or a later move could notice.
std::string Snapshot() {
  const GameController& table = Table();
  const CardState& thief = *table.cardPlayer->cardState;
  std::string text = fmt::format("stealth {} gold {} x{} dead {} lit {} boots {} {}\n", table.currentStealth,
                                 table.previewUIController->currentGold, table.cardMultiplier, table.isDead,
                                 thief.isIlluminated, thief.silentBootsActive, thief.currentSilentSteps);
  for (const Card* card : table.cards.ByColumn()) {
    // The thief has no line here, as the first line holds what is compared of him. Cells are
    // numbered from 1, as in the paths.
    if (!card->IsThief()) text += fmt::format("{}: {}\n", card->cell().Index() + 1, Describe(*card));
  }
  return text;
}

class Undo : public HeistTest {
 protected:
  // Lays what it can of the path and takes it back, card by card or all at once.
  void TryAndTakeBack(std::string_view cells, bool atOnce) {
    // before[n] is the table with n cards laid. For the path "25", before[0] is the untouched
    // table and before[1] the one with only 2 laid.
    std::vector<std::string> before;
    for (const char cell : cells) {
      // A tap on a selected card would take cards back instead of laying one.
      if (StateAt(cell - '0').isSelected) continue;
      std::string snapshot = Snapshot();
      player().Tap(CardAt(cell - '0'));
      // The snapshot has to be taken before the tap, but is kept only if the path grew. A refused
      // tap adds nothing, which keeps the list as long as the path.
      if (Table().selectedCards.size() > before.size()) before.push_back(std::move(snapshot));
    }
    SCOPED_TRACE("path " + Path());
    while (!Table().selectedCards.empty()) {
      // A tap on the thief drops the whole path, so only before[0] is compared. A tap on the
      // path's end drops one card, and every length is compared on the way down.
      player().Tap(atOnce ? *Table().cardPlayer : Table().PathEnd());
      ASSERT_EQ(Snapshot(), before[Table().selectedCards.size()]) << "back at " << Path();
    }
  }
};

TEST_F(Undo, IsExactWhereReactionsOverlap) {
  const std::pair<StagedTable, const char*> cases[] = {
      // A noise turns a guard onto a lit card.
      {{"@ NoiseTrap . / . Treasure Torch / . Guard< .", 4}, "2"},
      // A guard who follows one card is raised, or turned, because of the next.
      {{"@ Torch Guard_ / . Treasure Owl< / . . ."}, "25"},
      {{"@ Torch Guard_ / . . . / . NoiseTrap .", 4}, "258"},
      // A trap raises a lit sneak, which then loses its light.
      {{"@ AlarmTrap Sneak / . . Torch / . . .", 4}, "26"},
      // A poisoned card is worth 0 with its light and without.
      {{"@ Torch Door-1 / . . . / . . ."}, "2"},
      // What a gloved owl watches is tested again while the owl is on the path.
      {{"@ Owl>* Treasure / . . Torch / . . ."}, "26"},
      // Two traps mark one card.
      {{"@ AlarmTrap . / AlarmTrap Treasure . / . . .", 4}, "24"},
  };
  for (const auto& [table, path] : cases) {
    SCOPED_TRACE(table.board);
    player().Stage(table);
    TryAndTakeBack(path, false);
  }
}

TEST_F(Undo, GivesBackTheSilentStepsThatWereSpent) {
  player().Stage({"@ Treasure* . / . . . / . . .", 10, 0, "Boots2"});
  player().Use(0, CardAt(1));
  // The snapshot's first line holds the count of silent steps, so a step that is not given back
  // shows up as a difference.
  TryAndTakeBack("2369", false);
}

TEST_F(Undo, PutsOutATorchThatALightTrapRekindled) {
  player().Stage({"@ LightTrap Torch / . . Treasure / . . Guard^", 4, 0, "WaterArrow"});
  player().Use(0, CardAt(3));
  // As the turn's end would.
  StateAt(3).exstinctByWaterArrow = false;
  const std::string before = Snapshot();

  // The trap on 2 relights the torch on 3, which lights the treasure on 6, where the guard on 9 is
  // looking.
  player().Tap("2");
  EXPECT_TRUE(StateAt(3).isIlluminated && StateAt(6).isIlluminated && StateAt(6).isVisible);
  EXPECT_EQ(CardAt(6).cardUI->cardValueText->text(), "3");
  player().Tap("2");
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Undo, IsExactOnRandomBoards) {
  const std::vector<std::string> words = {
      ".",      "Torch",    "Torch",   "Torch", "Guard",  "Guard2", "Warden",    "Overseer",  "Dog",      "Owl",
      "Sneak2", "Treasure", "Traitor", "Hide",  "Chest3", "Door",   "AlarmTrap", "LightTrap", "NoiseTrap"};
  const std::vector<std::string> equipment = {"Boots2",          "WaterArrow9", "NoiseArrow9",
                                              "BlindingPowder9", "RagePoison9", "NumbingPoison9"};
  // A fixed seed, and remainders rather than library distributions, give the same boards in each
  // run, so a failure can be repeated.
  std::mt19937 dice(7);
  // The assertion in TryAndTakeBack leaves only that function, so the loop itself has to stop at
  // the first failing board.
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    StagedTable table{
        .stealth = static_cast<int>(1 + dice() % 12), .gold = 3, .slots = equipment[dice() % equipment.size()]};
    const unsigned thiefCell = dice() % kCellCount;
    for (unsigned cell = 0; cell < kCellCount; ++cell) {
      const std::string& word = words[dice() % words.size()];
      // A word is drawn for the thief's cell too and then dropped. About one card in twelve gets a
      // star, and an empty cell never does.
      table.board += cell == thiefCell ? "@ " : word + (word != "." && dice() % 12 == 0 ? "* " : " ");
    }
    std::string taps(30, ' ');
    for (char& tap : taps) tap = '1' + dice() % kCellCount;

    SCOPED_TRACE(fmt::format("{} at stealth {}", table.board, table.stealth));
    player().Stage(table);
    const int target = 1 + dice() % kCellCount;
    SCOPED_TRACE(fmt::format("{} on {}", table.slots, target));
    // Boots are put on the thief; the other equipment goes to a random cell, which may be the
    // thief's own.
    player().Use(0, table.slots == "Boots2" ? *Table().cardPlayer : CardAt(target));
    TryAndTakeBack(taps, round % 2 == 0);
  }
}

}  // namespace
}  // namespace bw
