#include <gmock/gmock.h>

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

}  // namespace
}  // namespace bw
