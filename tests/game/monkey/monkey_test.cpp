#include "support/monkey.h"

#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"
#include "support/game_test.h"
#include "support/heist_player.h"

namespace bw {
namespace {

// A taste of `./dev soak gestures`: these seeds begin in each scene once, and once on a fresh profile.
class MonkeyRun : public testing::TestWithParam<unsigned> {};
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(1u, 8u));

TEST_P(MonkeyRun, BreaksNothing) {
  UnleashMonkey(GetParam(), 150);
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, NoticesAGameThatIsStuck) {
  Monkey monkey(*game, 1);
  HeistPlayer(*game).Enter();
  Table().CloseInput();
  EXPECT_THROW(monkey.AwaitInput(), std::runtime_error);

  game->GoToScene(scene::kMap);
  UIUtility::ToggleButtons(false);
  EXPECT_THROW(monkey.AwaitInput(), std::runtime_error);
}

}  // namespace
}  // namespace bw
