#pragma once

#include <random>

namespace bw {

class Driver;

// Starts the game on a profile that is well along, differently for each roll: every door of the main menu is open, and
// there are chests to open, cards to unlock, upgrades to claim and goods to spend.
void StartAsVeteran(Driver& game, std::mt19937& dice);

}  // namespace bw
