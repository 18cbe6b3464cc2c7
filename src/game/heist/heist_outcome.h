#pragma once

#include <optional>
#include <string>

namespace bw {

// How a heist ended.
struct HeistOutcome {
  // The thief left through the exit with a chest.
  bool hasWon = false;
  bool isCaught = false;
  bool hasCollectedChest = false;
  int chestScore = 0;
  // The gold.
  int treasureScore = 0;
  // The three equipment IDs, or "empty", joined by ",".
  std::string equipmentIconString;
  bool newHighscore = false;
  // The value that the carried chest has now.
  int chestRank = 0;
  // The slot of the chest inventory that took the chest; none when the heist was lost or all four were full.
  std::optional<int> storedChestSlot;
};

}  // namespace bw
