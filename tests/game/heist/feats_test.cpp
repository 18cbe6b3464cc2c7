/*
 * Checks the moves that complete equipment upgrade tasks. The table gives each task two boards and
 * one path, and Feats plays both boards to find the edge between just short and done. Tasks that
 * need a card from the tray are played in a test of their own, where the card is used on its
 * targets before any move. Both ways mark the earlier tasks as finished first, then read the
 * task's flag from the live equipment record.
 */
#include "game/shell/data/equipment_data_manager.h"
#include "heist_test.h"

namespace bw {
namespace {

using enum CardType;

// The path is a string of cell numbers, counted from 1 along the rows, and it serves both boards.
// For WaterArrow's task 1, done has Warden10 on cell 2 and missed has Warden9, so the two mark the
// edge at 10.
struct Feat {
  CardType equipment;
  int task;
  const char* path;
  // The second falls just short.
  StagedTable done, missed;
};

// clang-format off
const Feat kFeats[] = {
    {WaterArrow, 1, "23", {"@ Warden10> . . . . . . ."}, {"@ Warden9> . . . . . . ."}},
    {RopeArrow, 1, "236", {"@ Dog< Dog< . . Dog^ . . .", 0}, {"@ Dog< Dog< . . . . . .", 0}},
    {RopeArrow, 2, "236", {"@ . . . . Chest15 . . .", 20}, {"@ . . . . Chest14 . . .", 20}},
    {NoiseArrow, 0, "23", {"@ . Exit . . . . . ."}, {"@ . . . . . . . ."}},
    {NoiseArrow, 2, "23", {"@ Chest Exit . . . . . ."}, {"@ Chest* Exit . . . . . ."}},
    {Cloak, 0, "23", {"@ . Exit . . . . . .", 10}, {"@ . Exit . . . . . .", 9}},
    {Cloak, 1, "23", {"@ Hallway4 Exit . . . . . .", 1}, {"@ Hallway3 Exit . . . . . .", 1}},
    {Cloak, 2, "23", {"@ Sneak20 . . . . . . ."}, {"@ Sneak19 . . . . . . ."}},
    {BlackJack, 1, "23", {"@ Guard> Guard> . . . . . ."}, {"@ Guard> Guard< . . . . . ."}},
    {BlackJack, 2, "2369", {"@ NoiseTrap NoiseTrap . . NoiseTrap . . Exit", 4}, {"@ NoiseTrap NoiseTrap . . NoiseTrap . . Exit", 5}},
    {Boots, 1, "23", {"@ . Exit< . . Torch . . ."}, {"@ . Exit< . . . . . ."}},
    {Boots, 2, "236987", {"@ . . . . . . . Guard^"}, {"@ . . . . . . . Dog<"}},
    {BlindingPowder, 2, "236", {"@ Overseer Dog . . Owl . . .", 30}, {"@ Guard Dog . . Owl . . .", 30}},
    {NumbingPoison, 1, "236", {"@ NoiseTrap NoiseTrap . . NoiseTrap . . .", 5}, {"@ NoiseTrap NoiseTrap . . NoiseTrap . . .", 4}},
    {NumbingPoison, 2, "23", {"@ . . . . . . . Guard7"}, {"@ . . . . . . . Guard6"}},
    {RagePoison, 0, "23", {"@ Treasure15 . . . . . . ."}, {"@ Treasure15 Guard20< . . . . . ."}},
    {FocusPotion, 0, "236", {"@ . . . . Sneak8 . . ."}, {"@ . . . . Sneak7 . . ."}},
    {ClimbingGloves, 0, "23", {"@ . Hide . . . . . .", -15}, {"@ . Hide . . . . . .", -14}},
    {GuildSymbol, 2, "23", {"@ Traitor25 . . . . . . .", 10, 20}, {"@ Traitor25 . . . . . . .", 10, 19}},
};
// clang-format on

class Feats : public HeistTest, public testing::WithParamInterface<Feat> {
 protected:
  bool Completes(const StagedTable& table) {
    const Feat& feat = GetParam();
    player().Enter();
    // A reference into the shared records, so the flag read at the end is the one that the walk
    // has set.
    const EquipmentCard& card = ReachTask(feat.equipment, feat.task);

    player().Stage(table);
    player().Tap(feat.path);
    WalkPath();
    return card.upgrade.at(feat.task).isCompleted;
  }
};

TEST_P(Feats, CompleteTheirTask) {
  // The missed board has to go first. ReachTask fills in only the tasks before this one and does
  // not clear it, so after a completed run the flag would still be set.
  EXPECT_FALSE(Completes(GetParam().missed));
  EXPECT_TRUE(Completes(GetParam().done));
}

// The tasks that can only be done with equipment, each with one card at its first level.
TEST_F(HeistTest, EquipmentOpensTheTasksThatNeedIt) {
  // The task belongs to one piece of equipment and the tool in the tray is looked up by index, so
  // they can differ: NoiseArrow's task is tried with tools 6 and 2. The case without targets walks
  // the same board and path as a later one that uses its tool on cell 3, which shows that the walk
  // alone is not enough.
  const struct {
    CardType equipment;
    int task;
    const char* board;
    int toolID;
    std::vector<int> targets;
    const char* path;
    bool isDone = true;
  } kCases[] = {
      {WaterArrow, 2, "@ . . . . . . Torch Torch", 0, {9}, "23"},
      {NoiseArrow, 1, "@ . Overseer>_ . . . . . .", 6, {}, "23", false},
      {NoiseArrow, 1, "@ . . . Overseer>_ . . . .", 2, {8}, "25"},
      {NoiseArrow, 1, "@ . Overseer>_ . . . . . .", 6, {3}, "23"},
      {NumbingPoison, 0, "@ . Sneak . . Torch . . .", 8, {3}, "23"},
      {BlackJack, 0, "@ . . . . . Guard_ Guard_ Guard_", 4, {7, 8, 9}, ""},
  };
  for (const auto& [equipment, task, board, toolID, targets, path, isDone] : kCases) {
    SCOPED_TRACE(Name(equipment));
    // A new profile for each case, since NoiseArrow's task comes up three times and a flag from
    // one case would decide the next.
    NewProfile();
    player().Enter();
    auto& cards = EquipmentDataManager::Instance->equipment.equipmentCards;
    EquipmentCard& card = *std::ranges::find(cards, Name(equipment), &EquipmentCard::name);
    card.isUnlocked = true;
    // Marks just the tasks before this one. For task 0 nothing is filled.
    std::fill_n(card.upgrade.begin(), task, Upgrade{true, true});
    const EquipmentCard& tool = cards.at(toolID);

    player().Stage({.board = board, .slots = tool.name + std::to_string(tool.level)});
    // The tool lies in the first slot and is used once for each target, so BlackJack's case uses
    // it three times, on cells 7, 8 and 9.
    for (const int target : targets) player().Use(0, CardAt(target));
    // An empty path means that the task must be done by using the tool alone, with no move after
    // it.
    if (*path) {
      player().Tap(path);
      player().Move();
    }
    EXPECT_EQ(card.upgrade.at(task).isCompleted, isDone);
  }
}

// The names come out like WaterArrow1. They must be unique, so a pair of equipment and task can
// stand in the table only once.
INSTANTIATE_TEST_SUITE_P(, Feats, testing::ValuesIn(kFeats), [](const auto& info) {
  return std::string(Name(info.param.equipment)) + std::to_string(info.param.task);
});

}  // namespace
}  // namespace bw
