#pragma once

#include <string>
#include <vector>

#include "support/bot.h"

namespace bw {

// What the bots play. What is left open changes from heist to heist.
struct SoakMode {
  GameMode gameMode = GameMode::Normal;
  std::optional<int> castle;
  std::optional<Bot::Style> style;
  std::optional<std::string> loadout;
};

struct SoakResult {
  int won = 0;
  int leftWithoutChest = 0;
  int caught = 0;
  int moves = 0;
  // Over the heists that were won.
  int gold = 0;
  // Hangs, heists that got stuck, moves that broke their preview's promise, and reported problems; each names the seed
  // that repeats it.
  std::vector<std::string> failures;

  std::string Summary() const;
};

// Up to three of any equipment.
std::string RandomLoadout(std::mt19937& dice);

// Plays `count` heists, with the seeds from `seed` on, each in a game of its own. No other Driver may exist meanwhile.
SoakResult SoakHeists(const SoakMode& mode, int count, unsigned seed);

}  // namespace bw
