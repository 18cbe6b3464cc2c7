#pragma once

#include <string>

namespace bw {
class Driver;
}

// The round that earns a player everything: win a heist, open its chest.
namespace bw::soak::career {

// Starts the game. On a new profile it puts the unlocks out of reach, so that every insignia is counted.
void Start(Driver& game);
// From wherever the last launch left off, a heist that was interrupted included.
void PlayRound(Driver& game, unsigned seed);

// All that the player has earned, on one line. Throws unless it adds up: a chest for each win, loot for each chest.
std::string Ledger();

}  // namespace bw::soak::career
