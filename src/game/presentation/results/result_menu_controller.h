#pragma once

#include "engine/core/game_object.h"
#include "game/heist/heist_outcome.h"

namespace bw {

// The screen that closes every heist.
class ResultMenuController : public Component {
 public:
  // The exits are taken only while this is set.
  bool canAdvanced = false;

  // Books all that a heist earns, in the frame in which it ends and long before the screen shows it. Notes in
  // `outcome` where the chest was stored.
  static void BookOutcome(HeistOutcome& outcome);

  Routine CoSetup(HeistOutcome outcome);
  const HeistOutcome& outcome() const { return outcome_; }

 private:
  HeistOutcome outcome_;
};

void BuildResultMenu(GameObject& root);

}  // namespace bw
