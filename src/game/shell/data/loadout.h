#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw {

// A loadout is up to three equipment IDs in slot order, stored as "0,4,7".
inline constexpr int kLoadoutSize = 3;
inline constexpr char kFirstLoadout[] = "0";

// Leaves out whatever is no equipment ID, and anything after the third.
std::vector<int> ParseLoadout(std::string_view text);
std::string FormatLoadout(const std::vector<int>& ids);

}  // namespace bw
