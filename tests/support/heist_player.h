#pragma once

#include <string>
#include <string_view>

#include "game/heist/contract_thief.h"
#include "game/heist/game_controller.h"
#include "game/shell/game_mode.h"
#include "support/driver.h"

namespace bw {

// Which heist to enter, as the map, the daily button or the contract board would set it up.
struct HeistChoice {
  GameMode mode = GameMode::Normal;
  int castle = 0;
  // Equipment IDs: "0,4,7". The daily heist brings its own.
  std::string loadout;
  ContractThief thief = ContractThief::None;
  // The day of a daily heist or of a contract's deck.
  DateTime day{2026, 12, 17};
};

// A table to put in place of the dealt one. The board is nine words, row by row; a "/" between rows is only for the
// eye:
//
//   "@ Guard2> Torch / . Door^ Sneak3 / Chest4 Overseer^< Exit*"
//
// "@" is the thief and "." an empty hallway. Any other word is a card type, then perhaps its value (else 1, or 0 for
// those that are dealt so), its gazes or its lock's side (< > ^ and _ for down), and "*" for climbing gloves.
struct StagedTable {
  std::string board;
  int stealth = 10;
  int gold = 0;
  // Up to three words for the equipment slots: "Boots2 Cloak5".
  std::string slots;
};

// Cells by number, as on a telephone: 1 is the top left, 9 the bottom right.
constexpr Cell CellAt(int number) { return {(number - 1) % kBoardWidth, (number - 1) / kBoardWidth}; }
inline Card& CardAt(int number) { return *Ref(Table().cards[CellAt(number)]); }

// Plays a heist by gestures. Each action returns once the player has the turn again or the heist has ended.
class HeistPlayer {
 public:
  explicit HeistPlayer(Driver& game) : game_(game) {}

  // Starts the game if need be, and a fresh heist.
  void Enter(const HeistChoice& choice = {});
  // Replaces board, slots and run of the running heist; the deck stays. Enters a castle first if there is no heist.
  void Stage(const StagedTable& staged);
  // Taps the shadow-step hint away if it comes up. Throws when the game hangs.
  void AwaitTurn();

  void Tap(const Card& card);
  // Cell numbers in a row: "236".
  void Tap(std::string_view cells);
  // Holds the thief.
  void Move();
  // Drags the equipment in that slot onto a card.
  void Use(int slot, const Card& target);

  Driver& game() const { return game_; }

 private:
  Driver& game_;
};

// Writes what Enter would, without changing the scene.
void ChooseHeist(const HeistChoice& choice);
// Replaces the table at once, and starts its re-evaluation.
void LayTable(const StagedTable& staged);

}  // namespace bw
