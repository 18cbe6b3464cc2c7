#pragma once

#include <string>
#include <vector>

#include "game/shell/data/record.h"

namespace bw {

// One of the maker's other games, as the server describes it.
struct CrossPromoGameData {
  std::string gameName, gameDesc, gameIconURL, storeURLAndroid;

  void Fields(RecordIO& io) {
    io.Optional("gameName", gameName).Optional("gameDesc", gameDesc);
    io.Optional("gameIconURL", gameIconURL).Optional("storeURLAndroid", storeURLAndroid);
  }
};

struct CrossPromoGameInfo {
  std::vector<CrossPromoGameData> crossPromoGameData;

  void Fields(RecordIO& io) { io.Optional("crossPromoGameData", crossPromoGameData); }
};

}  // namespace bw
