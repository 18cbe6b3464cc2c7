#include <gmock/gmock.h>

#include "heist_test.h"
#include "support/bot.h"
#include "support/heist_soak.h"

namespace bw {
namespace {

class Soak : public testing::TestWithParam<GameMode> {};

TEST_P(Soak, EveryMovePaysWhatItsPreviewShowed) {
  const SoakResult result = SoakHeists({.gameMode = GetParam()}, 20, 1);
  EXPECT_THAT(result.failures, testing::IsEmpty());
  EXPECT_TRUE(result.won > 0 && result.caught > 0) << result.Summary();
}

INSTANTIATE_TEST_SUITE_P(, Soak, testing::Values(GameMode::Normal, GameMode::Daily, GameMode::Contract),
                         [](const auto& info) { return ToString(info.param); });

using CorneredBot = HeistTest;

// The doors are shut, and every way off the thief's corner leads past the guard who faces it. A player walks into him
// rather than stand there for ever; random taps seldom find those two steps.
TEST_F(CorneredBot, WalksIntoTheGuards) {
  for (const Bot::Style style : {Bot::Style::Careful, Bot::Style::Random}) {
    for (unsigned seed = 1; seed <= 5; ++seed) {
      player().Enter();
      player().Stage({". Guard3> @ / . Door_ Door_ / . Torch Torch", 1});
      EXPECT_EQ(Bot(*game, style, seed).PlayHeist(), Bot::Ending::Caught) << "seed " << seed;
    }
  }
}

}  // namespace
}  // namespace bw
