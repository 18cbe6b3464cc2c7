#pragma once

#include <string>
#include <vector>

namespace bw {

class RecordIO;

// One won run.
struct Score {
  int score = 0;
  int chest = 0;
  // The three slots, such as "5,empty,11".
  std::string equipmentCardsUsed;

  void Fields(RecordIO& io);
};

struct Highscores {
  std::vector<Score> scores;

  void Fields(RecordIO& io);
};

// A castle's ten best runs on this device, best first.
struct HighscoreTable {
  static constexpr std::size_t kMostRows = 10;

  Highscores highscores;

  // Empty when none is stored or it cannot be read.
  static HighscoreTable Load(int castle);
  // Enters the run and stores the table. Of equal scores the older stays ahead.
  static void Add(int castle, Score run);

  void Fields(RecordIO& io);
};

}  // namespace bw
