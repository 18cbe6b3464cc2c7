// How long honest players wait for the score server under the soak's siege, and what the siege costs it in memory:
// the soak holds only what a busy machine keeps, and the goals for the waits are judged here.
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/core/strings.h"
#include "measures.h"

namespace bw::bench {
namespace {

using Tally = std::map<std::string, int>;

// A value must stay below its goal: one that equals it misses. The longest wait is held against
// all eight crowds, the 99th percentile against the readers of the long list alone, and the two
// sizes against the four crowds of heads and uploads.
constexpr int kLongestHonestMs = 1000;
constexpr int kHonestNinetyNinthMs = 100;
constexpr int kMostHeavyGrowthMiB = 64;
constexpr int kMostHeavyKeptMiB = 16;

// One round of the siege, by the soak beside this program, and the figures that it told: "NAME: N; NAME: N".
Tally Besiege() {
  // The link leads to the running program, so its neighbour is found whatever the working
  // directory is.
  const auto soak = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brasswick-soak");
  const std::string command = fmt::format("'{}' server-siege --count 1 --jobs 1", soak.string());
  FILE* const output = popen(command.c_str(), "r");
  if (output == nullptr) throw std::runtime_error("cannot run the siege");
  std::string told;
  // A line longer than 4095 characters comes in several pieces, which join up again here.
  for (char piece[4096]; std::fgets(piece, sizeof piece, output) != nullptr;) told += piece;
  if (pclose(output) != 0) throw std::runtime_error("the siege failed:\n" + told);
  Tally tally;
  // Everything up to the first semicolon is dropped; with none, npos + 1 is 0 and the whole text
  // is read.
  for (const std::string& each : Split(Trim(told.substr(told.find(';') + 1)), ';')) {
    const std::string figure(Trim(each));
    const std::size_t space = figure.find(' ');
    // The number comes first: "12 queued uploads: KiB kept at worst" stores 12 under the words
    // after the space. A figure that does not begin with a number is left out.
    if (const auto number = ParseInt(figure.substr(0, space))) tally[figure.substr(space + 1)] = *number;
  }
  return tally;
}

// Throws rather than answering 0, since a figure that went missing or changed its name would then
// meet its goal.
int Figure(const Tally& tally, const std::string& crowd, const std::string& what) {
  const auto found = tally.find(fmt::format("{}: {} at worst", crowd, what));
  if (found == tally.end()) throw std::runtime_error(fmt::format("the siege told nothing of {}: {}", crowd, what));
  return found->second;
}

}  // namespace

Rows MeasureServerSiege() {
  const Tally tally = Besiege();
  const auto longest = [&](const std::string& crowd) { return Figure(tally, crowd, "longest honest wait, ms"); };
  const auto ninetyNinth = [&](const std::string& crowd) {
    return Figure(tally, crowd, "honest 99th percentile wait, ms");
  };
  const std::vector<std::string> crowds{
      "the small attacks",    "unread pictures",      "unread long lists", "readers of the long list",
      "heads over the limit", "heads near the limit", "queued uploads",    "queued uploads with heavy heads"};
  int worst = 0;
  for (const std::string& crowd : crowds) worst = std::max(worst, longest(crowd));
  // Dividing by 1024.0 keeps the fraction: 1536 KiB are 1.5 MiB.
  const auto mebibytes = [&](const std::string& crowd, const char* what) {
    return Figure(tally, crowd, what) / 1024.0;
  };
  double mostGrowth = 0, mostKept = 0;
  // The two maxima are sought apart, so they may come from different crowds.
  for (const char* crowd :
       {"heads over the limit", "heads near the limit", "queued uploads", "queued uploads with heavy heads"}) {
    mostGrowth = std::max(mostGrowth, mebibytes(crowd, "KiB more at the most"));
    mostKept = std::max(mostKept, mebibytes(crowd, "KiB kept"));
  }
  const int readers = ninetyNinth("readers of the long list");
  // The counts of uploads, addresses and readers in these texts are written out here, not read
  // from the tally, so they have to follow a change to the siege.
  return {{"score server under siege, honest players' waits",
           fmt::format("the longest {} ms; beside 3,000 queued uploads from 188 addresses {} ms, {} ms with heavy "
                       "heads; beside 480 readers of a long list the 99th percentile {} ms",
                       worst, longest("queued uploads"), longest("queued uploads with heavy heads"), readers),
           fmt::format("each within {} ms; the 99th percentile under {} ms", kLongestHonestMs, kHonestNinetyNinthMs),
           worst < kLongestHonestMs && readers < kHonestNinetyNinthMs},
          {"score server under 3,000 heavy heads or queued uploads from 188 addresses, memory",
           fmt::format("+{:.1f} MiB at the most, {:.1f} MiB kept", mostGrowth, mostKept),
           fmt::format("+{} MiB at the most, {} MiB kept", kMostHeavyGrowthMiB, kMostHeavyKeptMiB),
           mostGrowth < kMostHeavyGrowthMiB && mostKept < kMostHeavyKeptMiB}};
}

}  // namespace bw::bench
