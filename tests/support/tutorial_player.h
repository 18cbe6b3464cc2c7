#pragma once

#include <functional>

#include "support/driver.h"

namespace bw {

// Follows the lessons by gestures, from whatever state the table is in.
class TutorialPlayer {
 public:
  explicit TutorialPlayer(Driver& game) : game_(game) {}

  // On a fresh profile: sits through the intro, taps the title, swipes down to the town and presses Play.
  void BeginAsNewcomer();
  // From a scene change towards the tutorial until it is over: the list of lessons has opened, or the first heist
  // waits for its first move. Throws when a lesson hangs.
  void PlayToEnd();
  // Stops earlier, once the condition holds and the tutorial waits for the player.
  void PlayUntil(const std::function<bool()>& isThere);

  // Runs until the tutorial waits for the player. False when it is over instead.
  bool AwaitCue();
  // The one gesture that a good pupil would make now.
  void Act();

 private:
  void LayPath();

  Driver& game_;
};

}  // namespace bw
