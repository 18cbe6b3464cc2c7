// The feats that take more than one move or a certain heist, and the achievements.
#include "engine/platform/database.h"
#include "game/heist/deck/deck_creator.h"
#include "game/online/game_service_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "heist_test.h"

namespace bw {
namespace {

using enum CardType;
using Rounds = std::vector<StagedTable>;

// Cells count from 1, row by row, and the thief stands on 1. The walk goes right along the top to
// 3, down the side to 9, back along the bottom to 7, up to 4 and into the middle, 5, so it takes
// each of the other eight cells once, always stepping to a neighbour.
constexpr char kWholeRoom[] = "23698745";
const StagedTable kEmptyRoom{"@ . . . . . . . ."};
const StagedTable kWayOut{"@ . Exit . . . . . ."};
const HeistChoice kDaily{.mode = GameMode::Daily};

struct RunFeat {
  CardType equipment;
  int task;
  HeistChoice heist;
  // Cell digits in walking order. The first one also picks the card that a staged piece of
  // equipment is used on.
  const char* path;
  // The path is walked on each in turn, and only the last walk earns the feat.
  Rounds rounds;
};

// clang-format off
const RunFeat kRunFeats[] = {
    {WaterArrow, 0, {.castle = 1}, "23", {kEmptyRoom, kWayOut}},
    {RopeArrow, 0, {}, "236987", Rounds(5, kEmptyRoom)},
    {Boots, 0, {.castle = 0}, kWholeRoom, Rounds(2, kEmptyRoom)},
    {RagePoison, 2, {.castle = 3}, kWholeRoom, Rounds(2, kEmptyRoom)},
    {BlindingPowder, 0, {}, "23", Rounds(3, kEmptyRoom)},
    {BlindingPowder, 1, {}, "23", {{"@ Guard10> . . . . . . ."}, {"@ Guard10> . . . . . . .", 10, 0, "BlindingPowder10"}}},
    {ClimbingGloves, 2, {}, "23", Rounds(3, {"@ Chest* . . . . . . ."})},
    {GuildSymbol, 1, {}, "23", Rounds(5, kEmptyRoom)},
    {RagePoison, 1, kDaily, "23", {{"@ Chest5 Exit . . . . . ."}, {"@ Chest6 Exit . . . . . ."}}},
    {ClimbingGloves, 1, kDaily, "23", Rounds(3, kWayOut)},
    {GuildSymbol, 0, kDaily, "23", {{"@ Treasure64 Exit . . . . . ."}, {"@ Treasure65 Exit . . . . . ."}}},
};
// clang-format on

class RunTest : public HeistTest {
 protected:
  // One more move of the running heist, with the deck used up. Equipment is played on the path's first card.
  void Walk(const StagedTable& table, std::string_view path) {
    // Copies only the RunState part of the table. Staging lays a new board, and the copy is put
    // back after it, so what the feat has gathered so far outlives the change of board.
    const RunState run = Table();
    // Assigns only the DeckState part of the creator: the two named flags are set and the other
    // members of that part return to their defaults.
    static_cast<DeckState&>(*Table().deckCreator) = {.deckCreated = true, .exitHasSpawned = true};
    player().Stage(table);
    static_cast<RunState&>(Table()) = run;
    if (!table.slots.empty()) player().Use(0, CardAt(path.front() - '0'));
    player().Tap(path);
    player().Move();
  }
};

class RunFeats : public RunTest, public testing::WithParamInterface<RunFeat> {};

TEST_P(RunFeats, CompleteTheirTask) {
  const RunFeat& feat = GetParam();
  player().Enter(feat.heist);
  const EquipmentCard& card = ReachTask(feat.equipment, feat.task);

  for (const StagedTable& round : feat.rounds) {
    ASSERT_FALSE(card.upgrade.at(feat.task).isCompleted);
    // Rounds follow each other in one heist until a walk ends it; then the next round enters a new
    // one by the same choice.
    if (Table().gameEnd) player().Enter(feat.heist);
    Walk(round, feat.path);
  }
  EXPECT_TRUE(card.upgrade.at(feat.task).isCompleted);
}

// Names must be unique, so no two rows may share both equipment and task. The first row runs as
// WaterArrow0.
INSTANTIATE_TEST_SUITE_P(, RunFeats, testing::ValuesIn(kRunFeats), [](const auto& info) {
  return std::string(Name(info.param.equipment)) + std::to_string(info.param.task);
});

// The cases share a single heist that is not entered again, so each starts with the run that the
// one before it left.
TEST_F(RunTest, EarnsTheAchievements) {
  const std::tuple<const char*, const char*, Rounds> cases[] = {
      {"pickpocket", "23", {{"@ Guard9> Treasure10 . . . . . ."}, {"@ Guard10> . . . . . . ."}}},
      {"fullpockets", "23", {{"@ Treasure24 Chest . . . . . ."}, {"@ Treasure24 Guard> . . . . . ."}}},
      {"boardclear", kWholeRoom, Rounds(3, kEmptyRoom)},
  };
  player().Enter();
  GameServiceManager::Instance->ManualLogin();
  game->Wait(1);
  // The first report makes the store that is read below.
  GameServiceManager::Instance->ReportAchievementCompleted(GameServiceManager::AchievementType::heists);
  for (const auto& [name, path, rounds] : cases) {
    for (const StagedTable& round : rounds) {
      Walk(round, path);
      const auto earned =
          Database(game->dataDir() / "game-services.db", "").Run("SELECT achievement FROM achievements");
      // Rounds are told apart by address, as the three boards of "boardclear" are alike. The count
      // must be 0 after the earlier rounds and exactly 1 after the last, so an achievement stored
      // twice fails as well.
      EXPECT_EQ(std::ranges::count(earned, std::vector{Database::Value(name)}), &round == &rounds.back()) << name;
    }
  }
}

}  // namespace
}  // namespace bw
