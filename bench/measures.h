#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace bw::bench {

// One line of the table.
struct Row {
  std::string what;
  std::string figure;
  std::string target;
  bool isMet = false;
};
using Rows = std::vector<Row>;

// These two watch the real program from outside.
Rows MeasureLaunch();
Rows MeasureMinimised();
// These let the bot play the same game in this process, in its window and with its sound.
Rows MeasureMemory();
Rows MeasureFrames();
// What the game's first frame shows, drawn in this process.
Bitmap FirstPicture(glm::ivec2 screen);
// These need no display.
Rows MeasureWindowless();
Rows MeasureServer();
Rows MeasureServerLayers();
// This runs the soak's siege beside it.
Rows MeasureServerSiege();

// Both lists of 17 December 2026, the daily and thief 1's, with this many players, whose IDs are 1 and on.
constexpr int kPlayers = 100'000;
void FillScoreLists(const std::filesystem::path& file);

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};

// 50 is the median, 100 the largest.
inline double Percentile(std::vector<double> samples, int percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() * percent + 99) / 100 - 1);
}

}  // namespace bw::bench
