#pragma once

namespace bw {

// What walking the path would come to, before a hiding place at its end refills anything.
struct PathForecast {
  int stealth = 0;
  // Gained or lost.
  int gold = 0;
  bool isCaught = false;
};

class Card;

// Whether stepping onto the card costs its path value in stealth.
bool CostsStealth(const Card& card);

// Walks the path in thought. It marks the cards that would catch the thief, be robbed or pay double.
PathForecast ForecastPath();

}  // namespace bw
