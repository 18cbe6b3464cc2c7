#pragma once

#include <string>

namespace bw {

class RecordIO;

// The player's progress as the cloud keeps it. It reads only when every store record in it is sound, or empty.
struct CloudSaveState {
  std::string date;
  // The copy with the higher number wins.
  int progress = 0;
  std::string version;
  int totalWins = 0;
  bool tutorialDone = false;
  std::string heistsComplete;
  std::string heistDataJSON;
  std::string equipmentDataJSON;
  std::string thiefDataJSON;
  std::string chestDataJSON;
  std::string stolenGoodsDataJSON;
  std::string stolenGoodsCollectionJSON;

  void Fields(RecordIO& io);
};

}  // namespace bw
