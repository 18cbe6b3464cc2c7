#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "engine/platform/date_time.h"

namespace bw {

// Watches a won run on its way to the score server. The upload goes on when its screen, and this with it, is gone.
class ScoreUpload {
 public:
  // Accepted also covers a contract run that was not worth posting, since the list has a better one of the player's.
  enum class State { Probing, Uploading, Offline, Failed, Accepted };

  static ScoreUpload Daily(int score, int chest, DateTime day);
  // With that thief's contract loadout. A run that ends Offline or Failed is kept as the contract backup.
  static ScoreUpload Contract(int score, int chest, DateTime day, int thiefID);

  State state() const { return *state_; }
  Until Probed() const;
  Until Done() const;

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>(State::Probing);
};

// Submits the contract backup, if there is one, and clears it unless that fails. To have it outlive the screen, start
// GameServiceManager::CoSynchLastContractHighscore.
Routine CoResendContractBackup();

}  // namespace bw
