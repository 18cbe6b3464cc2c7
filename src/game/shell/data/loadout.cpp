/*
 * Converts a loadout between its stored text and a list of IDs, leaving out unusable parts one by
 * one: "5,x,12,3" gives 5 and 3.
 */
#include "game/shell/data/loadout.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "game/shell/data/equipment_data_manager.h"

namespace bw {

std::vector<int> ParseLoadout(std::string_view text) {
  std::vector<int> ids;
  for (const std::string& part : Split(text, ',')) {
    const std::optional<int> id = ParseInt(part);
    if (id && *id >= 0 && *id < Equipment::kCount && ids.size() < kLoadoutSize) ids.push_back(*id);
  }
  return ids;
}

std::string FormatLoadout(const std::vector<int>& ids) { return fmt::to_string(fmt::join(ids, ",")); }

}  // namespace bw
