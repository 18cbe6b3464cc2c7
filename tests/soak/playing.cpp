#include <fmt/format.h>

#include "soak/trials.h"
#include "support/heist_soak.h"
#include "support/monkey.h"

namespace bw::soak {

Tally PlayHeists(const Batch& batch) {
  // The contracts have ten thieves to go through.
  constexpr std::array kModes{GameMode::Normal,   GameMode::Contract, GameMode::Daily,   GameMode::Contract,
                              GameMode::Contract, GameMode::Normal,   GameMode::Contract};
  // A heist's own seed chooses its castle, thief and day; these stay clear of the next batch's.
  const unsigned firstSeed = batch.seed * 101;
  const GameMode mode = kModes[batch.seed % kModes.size()];
  const SoakResult result = SoakHeists({mode}, batch.count, firstSeed);
  if (!result.failures.empty()) throw std::runtime_error(fmt::to_string(fmt::join(result.failures, "\n")));
  return {{ToString(mode), batch.count},
          {"won", result.won},
          {"caught", result.caught},
          {"left", result.leftWithoutChest},
          {"moves", result.moves}};
}

Tally MakeGestures(const Batch& batch) { return UnleashMonkey(batch.seed, batch.count); }

}  // namespace bw::soak
