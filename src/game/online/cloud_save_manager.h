#pragma once

#include <compare>

#include "engine/core/single_instance.h"
#include "game/online/cloud_save_state.h"

namespace bw {

// Mirrors the player's progress to the cloud when this device is ahead, and offers the cloud's copy, once after each
// launch, when that is ahead.
class CloudSaveManager : public Component, public SingleInstance<CloudSaveManager> {
 public:
  // What the next finished synchronisation is for.
  enum class CloudRequestState { requestNone, requestInit, requestSave };

  std::string cloudSaveKey = "BrasswickCloudSave";
  CloudRequestState currentRequestState = CloudRequestState::requestInit;

  // Asks for an upload, which happens only if this device turns out to be ahead.
  void SaveCloudState();

  int GetCurrentStateProgress() const;
  CloudSaveState GetCurrentSave() const;
  // Replaces the device's progress, all but its thieves, and reopens the main scene at the map.
  void LoadCloudSave(const CloudSaveState& cloudSaveState);

 private:
  void Awake() override { RegisterForApp(); }
  void Start() override { StartRoutine(CoCompareAtLaunch()); }
  void OnEnable() override;
  void OnDisable() override;

  Routine CoCompareAtLaunch();
  void OnSynchronizeComplete(bool hasSucceeded);
  // This device's progress against the cloud's.
  std::strong_ordering CompareWith(const CloudSaveState& cloud) const;
  void RequestSave(const CloudSaveState& cloud);
  void RequestInit(const CloudSaveState& cloud);
  void Upload();
  Routine CoWaitForCloudLoad(CloudSaveState cloud);
};

}  // namespace bw
