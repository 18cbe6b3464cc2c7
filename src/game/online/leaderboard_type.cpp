/*
 * Converts leaderboard values to and from their names, and heist IDs to leaderboards.
 */
#include "game/online/leaderboard_type.h"

#include <algorithm>
#include <array>

#include "game/shell/game_mode.h"

namespace bw {
namespace {

// Indexed by LeaderBoardType, so the order must follow the enum's. Name throws for a value past
// the end.
constexpr std::array kNames{"blackmanor", "castlewolfskull", "castleowlclaw", "castleredeye", "none"};

}  // namespace

std::string Name(LeaderBoardType type) { return kNames.at(static_cast<std::size_t>(type)); }

// The match is exact, and "none" parses to LeaderBoardType::none, not to an absent result.
std::optional<LeaderBoardType> ParseLeaderBoardType(std::string_view name) {
  const auto* found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<LeaderBoardType>(found - kNames.begin());
}

LeaderBoardType LeaderBoardOf(int heistID) {
  return IsCastle(heistID) ? static_cast<LeaderBoardType>(heistID) : LeaderBoardType::none;
}

}  // namespace bw
