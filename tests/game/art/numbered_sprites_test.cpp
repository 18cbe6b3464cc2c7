/*
 * Checks that the loaded art holds a sprite for each number of each family of numbered names, so
 * that a gap in the art fails here and not in the middle of a career.
 */
#include <fmt/format.h>

#include "engine/graphics/textures.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/game_mode.h"
#include "support/game_test.h"

namespace bw {
namespace {

using NumberedSprites = GameTest;

// The game builds these names from its data, and some are first shown only after hours of play.
TEST_F(NumberedSprites, EveryFamilyIsComplete) {
  struct Family {
    const char* prefix;
    // Both ends belong to the family: 0 and 4 ask for five sprites, so a count has to lose one to
    // become a last number.
    int first, last;
  };
  constexpr int kLastCastle = kCastleCount - 1;
  constexpr Family kFamilies[] = {
      {"cardChestLight", kContractHeistID, kLastCastle},
      {"cardChestShadow", kContractHeistID, kLastCastle},
      {"resultCoin", kContractHeistID, kLastCastle},
      {"insignia", 0, kLastCastle},
      {"insigniaBg", 0, kLastCastle},
      {"tableIcon", 0, kLastCastle},
      {"wappen", 0, kLastCastle},
      {"equipmentCardIcon", 0, Equipment::kCount - 1},
      {"stolenGoods", 1, 16},
      {"stolenGoodsBg", 0, 4},
  };
  game->Start();
  for (const auto& [prefix, first, last] : kFamilies) {
    for (int number = first; number <= last; ++number) EXPECT_PRED1(HasSprite, fmt::format("{}{}", prefix, number));
  }
}

}  // namespace
}  // namespace bw
