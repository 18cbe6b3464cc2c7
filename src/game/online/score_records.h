#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"

namespace bw {

class RecordIO;

// Each row that is shown becomes objects on the screen, so a server must not be able to ask for thousands.
inline constexpr std::size_t kMostShownRows = 100;

// One row of a day's list. The name comes from another player: draw it as foreign text.
struct DailyHighscore {
  int userID = 0;
  std::string username;
  int dailyScore = 0;
  int dailyChest = 0;
  int rank = 0;

  void Fields(RecordIO& io);
};

struct DailyHighscoreTable {
  std::vector<DailyHighscore> dailyHighscores;

  void Fields(RecordIO& io);
};

// One row of a contract's list. The name comes from another player: draw it as foreign text.
struct ContractHighscore {
  int userid = 0;
  std::string username;
  int score = 0;
  int chest = 0;
  int rank = 0;
  // IDs joined by "/", as the other player sent them.
  std::string equipmentCards;

  // The known IDs among them, three at most.
  std::vector<int> Loadout() const;
  void Fields(RecordIO& io);
};

struct ContractData {
  int players = 0;
  // As many as the server sent: a player's own may be far down.
  std::vector<ContractHighscore> contractHighscores;

  // Those that a screen shows.
  std::span<const ContractHighscore> Top() const;
  // Null without one. Should the list hold several, the last one counts.
  const ContractHighscore* RowOf(std::optional<int> userid) const;

  void Fields(RecordIO& io);
};

struct ContractDataObject {
  ContractData contractData;

  void Fields(RecordIO& io);
};

// A won contract run: what is uploaded, and what is kept for later when that fails.
struct ContractHighscoreBackup {
  int userid = 0;
  std::string username;
  int score = 0;
  int chest = 0;
  int thiefID = 0;
  DateTime date;
  std::string replay;
  // IDs joined by "/".
  std::string equipmentCards;

  void Fields(RecordIO& io);
};

}  // namespace bw
