#include <nlohmann/json.hpp>

#include "support/commands.h"

namespace bw {

nlohmann::ordered_json HeistState() { return nullptr; }

}  // namespace bw
