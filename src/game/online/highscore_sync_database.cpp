/*
 * Describes the score queue's record form, with each score as quoted decimal text, and merges new
 * scores into the queue.
 */
#include "game/online/highscore_sync_database.h"

#include <algorithm>

#include "game/shell/data/record.h"

namespace bw {

void HighscoreSynchData::Fields(RecordIO& io) {
  io.Field("leaderBoardType", leaderBoardType);
  io.Quoted("score", score, [](std::int64_t value) { return std::to_string(value); }, ParseInt64);
}

// An equal or lower score changes nothing; a higher one replaces the old entry and goes to the
// end. With 500 queued, 500 is ignored and 501 takes over.
void HighscoreSyncDatabase::Add(const HighscoreSynchData& entry) {
  const auto queued = std::ranges::find(data, entry.leaderBoardType, &HighscoreSynchData::leaderBoardType);
  if (queued != data.end()) {
    if (queued->score >= entry.score) return;
    data.erase(queued);
  }
  data.push_back(entry);
}

void HighscoreSyncDatabase::Fields(RecordIO& io) { io.Field("data", data); }

}  // namespace bw
