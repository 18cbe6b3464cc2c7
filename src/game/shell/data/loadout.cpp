#include "game/shell/data/loadout.h"

#include <fmt/format.h>

#include <ranges>

#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/record.h"

namespace bw {

std::vector<int> ParseLoadout(std::string_view text) {
  std::vector<int> ids;
  for (const auto part : std::views::split(text, ',')) {
    const std::optional<int> id = ParseInt({part.begin(), part.end()});
    if (id && *id >= 0 && *id < Equipment::kCount && ids.size() < kLoadoutSize) ids.push_back(*id);
  }
  return ids;
}

std::string FormatLoadout(const std::vector<int>& ids) { return fmt::to_string(fmt::join(ids, ",")); }

}  // namespace bw
