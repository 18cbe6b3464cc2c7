#pragma once

#include "support/driver.h"

namespace bw {

class GuildMasterChestController;
class GuildMasterController;
class GuildMasterSelectionController;

// Plays the guild master's scene by gestures. Throws when the scene does not answer as it should.
class GuildPlayer {
 public:
  explicit GuildPlayer(Driver& game) : game_(game) {}

  static GuildMasterController& Scene();
  static GuildMasterSelectionController& Carousel();
  static GuildMasterChestController& Workshop();
  // Beside the selected card, where a finger takes the carousel.
  static Vec2 CarouselGrip();

  // Until the scene takes input.
  void Settle();
  void Drag(Node from, Node to);
  // Gives a chest or a wrapped card the taps that it waits for.
  void TapOn(int taps);

  // On the chests' board: all the way from the shelf to the last of its loot.
  void OpenFromShelf(int slot);

  // On the equipment's board. This swipes that card under the slot, and stops before it lets go.
  void Select(int id);
  void UnlockCard(int id);
  void ClaimUpgrade(int id);

 private:
  Driver& game_;
};

}  // namespace bw
