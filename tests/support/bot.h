#pragma once

#include <random>
#include <set>

#include "support/heist_player.h"

namespace bw {

struct PlannedPath;

// Plays the running heist through gestures, and throws when a move pays anything but what its preview showed.
class Bot {
 public:
  // The careful bot tries its best ideas against the preview. The random one taps, cuts, holds, drags and pauses.
  enum class Style { Careful, Random };
  enum class Ending { Won, LeftWithoutChest, Caught, GaveUp };

  Bot(Driver& game, Style style = Style::Careful, unsigned seed = 1) : player_(game), style_(style), dice_(seed) {}

  // Until the heist has ended (the result screen is then still to come), or until it finds no move on the board.
  Ending PlayHeist();
  // Enters that heist again and again until it has won it.
  void Win(const HeistChoice& choice = {});
  // One move, with whatever comes before it. False when it found none.
  bool PlayTurn();

  int moves() const { return moves_; }
  // From now on, before each turn, it holds a card of each type that it has not read yet, on the board or in the tray,
  // and adds the type to `read`.
  void ReadEachNewType(std::set<CardType>& read) { read_ = &read; }

 private:
  // Lays the path that the bot's style picks, or any that the board takes.
  bool LayPath();
  bool LayCarefulPath();
  bool Lay(const PlannedPath& path, bool mayBeCaught = false);
  bool LayRandomPath();
  bool LayAnyPath();
  void Fidget();
  void UseEquipment();
  void MoveAndCheck();
  void ReadNewTypes();
  int Roll(int sides) { return dice_() % sides; }

  HeistPlayer player_;
  Style style_;
  std::mt19937 dice_;
  int moves_ = 0;
  std::set<CardType>* read_ = nullptr;
};

}  // namespace bw
