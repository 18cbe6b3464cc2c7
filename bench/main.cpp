#include <fmt/format.h>

#include <set>

#include "engine/core/log.h"
#include "measures.h"

// Runs the parts that are named, or else all, and prints a Markdown table. Details go to standard error.
int main(int argc, char** argv) try {
  using namespace bw::bench;
  // Memory comes before whatever else would leave its traces in this process.
  const std::pair<std::string, Rows (*)()> parts[] = {
      {"launch", MeasureLaunch},       {"memory", MeasureMemory},         {"frames", MeasureFrames},
      {"minimised", MeasureMinimised}, {"windowless", MeasureWindowless}, {"server", MeasureServer},
      {"layers", MeasureServerLayers}, {"siege", MeasureServerSiege}};

  const std::set<std::string> named(argv + 1, argv + argc);
  std::string table;
  for (const auto& [name, measure] : parts) {
    if (!named.empty() && !named.contains(name)) continue;
    fmt::print(stderr, "Measuring {}\n", name);
    for (const Row& row : measure()) {
      table +=
          fmt::format("| {} | {} | {} | {} |\n", row.what, row.figure, row.target, row.isMet ? "met" : "**missed**");
    }
  }
  if (table.empty()) throw std::runtime_error("the bench has no such part");
  fmt::print("| what | figure | target | |\n|---|---|---|---|\n{}", table);
  return 0;
} catch (const std::exception& error) {
  bw::Warn(error.what());
  return 1;
}
