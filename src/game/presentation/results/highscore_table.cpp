/*
 * Keeps a short list of top runs for each castle in the record store, under one key per castle.
 * Add goes through Load, inserts the run, sorts, trims and saves the whole table again.
 */
#include "game/presentation/results/highscore_table.h"

#include <algorithm>

#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

std::string Key(int castle) { return pref::HighscoreTable(GameMode::Normal, castle); }

}  // namespace

void Score::Fields(RecordIO& io) {
  io.Field("score", score).Field("chest", chest).Field("equipmentCardsUsed", equipmentCardsUsed);
}

void Highscores::Fields(RecordIO& io) { io.Field("scores", scores); }

void HighscoreTable::Fields(RecordIO& io) { io.Field("highscores", highscores); }

HighscoreTable HighscoreTable::Load(int castle) {
  HighscoreTable table = records::Load<HighscoreTable>(Key(castle)).value_or(HighscoreTable{});
  if (table.highscores.scores.size() > kMostRows) table.highscores.scores.resize(kMostRows);
  return table;
}

void HighscoreTable::Add(int castle, Score run) {
  HighscoreTable table = Load(castle);
  std::vector<Score>& scores = table.highscores.scores;
  scores.push_back(std::move(run));
  std::ranges::stable_sort(scores, std::greater{}, &Score::score);
  // Load returns at most ten rows, so one push makes eleven at most and a single pop is enough. A
  // new run that ties with the last of ten is the one dropped.
  if (scores.size() > kMostRows) scores.pop_back();
  records::Save(Key(castle), table);
}

}  // namespace bw
