#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

class RecordIO;

struct HighscoreSynchData {
  std::string leaderBoardType;
  std::int64_t score = 0;

  void Fields(RecordIO& io);
};

// The scores that could not be reported at once: the best one for each leaderboard. They stay after they are sent.
struct HighscoreSyncDatabase {
  std::vector<HighscoreSynchData> data;

  void Add(const HighscoreSynchData& entry);
  void Fields(RecordIO& io);
};

}  // namespace bw
