#pragma once

#include <map>
#include <random>
#include <string>

#include "engine/input/input.h"
#include "support/driver.h"

namespace bw {

// Plays with no plan and no patience: it taps, holds, drags, scrolls, types and presses the back key, also in the
// middle of an animation and several times in a frame. It throws when the game has stopped taking input.
class Monkey {
 public:
  Monkey(Driver& game, unsigned seed) : game_(game), dice_(seed) {}

  void Play(int gestures);
  // Keeps its hands off until the scene is ready for the player, which it must be within a minute.
  void AwaitInput();
  // By touch alone, since a scene whose buttons are dead can often still be left by the back key.
  void LeaveScene();

  // Whether it also closes and kills the game, and lets days pass.
  bool relaunches = true;
  const std::map<std::string, int>& gesturesByScene() const { return gesturesByScene_; }

 private:
  void Touch();
  void Meddle();
  void Interrupt();
  void Fumble();
  void Swipe();
  void EndGesture();

  Vec2 Anywhere();
  Vec2 AnyButton();
  // The middle of something that can be touched.
  Vec2 AnyThing();
  int Roll(int sides) { return dice_() % sides; }

  Driver& game_;
  std::mt19937 dice_;
  std::map<std::string, int> gesturesByScene_;
};

// Lets a monkey loose on a game of its own; the seed chooses profile, screen, language and the scene it haunts. Answers
// where its gestures went.
std::map<std::string, int> UnleashMonkey(unsigned seed, int gestures);

}  // namespace bw
