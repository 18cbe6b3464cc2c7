#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bw {

// A castle's leaderboard, numbered as the castle is. The game services know it by its name.
enum class LeaderBoardType { blackmanor, castlewolfskull, castleowlclaw, castleredeye, none };

std::string Name(LeaderBoardType type);
std::optional<LeaderBoardType> ParseLeaderBoardType(std::string_view name);
// `none` for a heist that is no castle's.
LeaderBoardType LeaderBoardOf(int heistID);

}  // namespace bw
