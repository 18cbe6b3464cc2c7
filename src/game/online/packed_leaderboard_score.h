#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/data/loadout.h"

namespace bw {

// A won run as the one number that a leaderboard holds: a 1, three digits each for the score and the chest, and four
// for each equipment slot. The better run has the higher number.
struct PackedLeaderboardScore {
  using Slots = std::array<std::optional<int>, kLoadoutSize>;

  // `equipmentCardsUsed` is the run's three slots, such as "5,empty,11". A score or chest above 999 packs as 999.
  static std::int64_t Pack(int score, int chest, std::string_view equipmentCardsUsed);
  // Nothing for a number of another form, or one that names unknown equipment.
  static std::optional<PackedLeaderboardScore> Unpack(std::int64_t value);

  int score = 0;
  int chest = 0;
  Slots equipment;
};

}  // namespace bw
