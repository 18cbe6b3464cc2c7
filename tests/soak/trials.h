#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace bw::soak {

// One process's share of a trial. The same seed and count repeat it.
struct Batch {
  unsigned seed = 0;
  int count = 0;
  // For a fuzzer: the one input to run, in place of fuzzing.
  std::filesystem::path input;
};

// What a batch did, by name, so that a trial which never got anywhere shows. The batches' counts add up, but for those
// whose names end in kAtWorst, which are figures of each batch: of those the worst is told.
using Tally = std::map<std::string, int>;
inline constexpr char kAtWorst[] = " at worst";

// A trial fails by throwing, by reporting a problem, or by crashing, hanging or leaking.
Tally PlayHeists(const Batch& batch);
Tally MakeGestures(const Batch& batch);
Tally KillPlayers(const Batch& batch);
Tally FillDisk(const Batch& batch);
// Each of `count` rounds plays every attack once, against one server program.
Tally BesiegeServer(const Batch& batch);

// Only in a build with BRASSWICK_FUZZ. They end the process themselves.
Tally FuzzReaders(const Batch& batch);
Tally FuzzRecords(const Batch& batch);
Tally FuzzReplies(const Batch& batch);
Tally FuzzServer(const Batch& batch);

}  // namespace bw::soak
