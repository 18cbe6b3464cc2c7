/*
 * Loads, checks and stores the castles, and unlocks them as insignia come in. AddInsignia passes
 * each insignia to the requirements of the locked castles, then saves. The cloud state follows
 * when a castle has been unlocked. Progress is worked out from the castles' own flags, so there is
 * no separate count to keep in step.
 */
#include "game/shell/data/heist_data_manager.h"

#include <algorithm>

#include "engine/platform/assets.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void Heist::Fields(RecordIO& io) {
  io.Quoted("ID", ID)
      .Quoted("highscore", highscore)
      .Quoted("highscoreChest", highscoreChest)
      .Field("equipmentCardIDs", equipmentCardIDs)
      .Quoted("isUnlocked", isUnlocked)
      .Field("heistUnlockRequirements", heistUnlockRequirements)
      .Require(isUnlocked || !heistUnlockRequirements.empty(), "a locked castle has no requirement");
}

void Heists::Fields(RecordIO& io) {
  // GetCurrentHeist uses a castle's ID as its index, so the list must be complete and in order.
  io.Field("heist", heist).Require(IsNumberedInOrder(heist, kCastleCount), "it does not list the four castles");
}

void HeistDataManager::Start() {
  if (RegisterForApp()) heists = records::Load<Heists>(pref::kHeistData, ReadAsset("data/heists.json"));
}

void HeistDataManager::Save() const { records::Save(pref::kHeistData, heists); }

bool HeistDataManager::CheckIfCanDropInsigniaOfType(int type) const {
  return std::ranges::any_of(heists.heist, [type](const Heist& castle) {
    return !castle.isUnlocked && WantsInsignia(castle.heistUnlockRequirements, type);
  });
}

void HeistDataManager::AddInsignia(int type) {
  // Taken before the loop to show afterwards whether a castle was unlocked: a rise from 1 to 2
  // saves to the cloud, while an insignia that merely counts is stored locally.
  const int unlockedBefore = GetProgress();
  for (Heist& castle : heists.heist) {
    if (castle.isUnlocked) continue;
    for (HeistUnlockRequirement& requirement : castle.heistUnlockRequirements) {
      if (!requirement.Collect(type)) continue;
      // The lock was tested before this loop, so the castle's remaining requirements still count
      // the insignia.
      if (requirement.insigniaAmountCollected == requirement.insigniaAmountNeeded) castle.isUnlocked = true;
    }
  }
  Save();
  if (GetProgress() > unlockedBefore) CloudSaveManager::Instance->SaveCloudState();
}

int HeistDataManager::GetProgress() const {
  return static_cast<int>(std::ranges::count(heists.heist, true, &Heist::isUnlocked));
}

}  // namespace bw
