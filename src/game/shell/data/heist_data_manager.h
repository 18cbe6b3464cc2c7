#pragma once

#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "game/shell/data/unlock_requirement.h"

namespace bw {

// One castle.
struct Heist {
  int ID = 0;
  int highscore = 0;
  int highscoreChest = 0;
  std::string equipmentCardIDs;
  bool isUnlocked = false;
  std::vector<HeistUnlockRequirement> heistUnlockRequirements;

  void Fields(RecordIO& io);
};

struct Heists {
  std::vector<Heist> heist;

  void Fields(RecordIO& io);
};

// Keeps the castles' best scores and locks, and knows which heist is being played.
class HeistDataManager : public Component, public SingleInstance<HeistDataManager> {
 public:
  Heists heists;
  // A castle's index, kDailyHeistID or kContractHeistID. Set before the heist scene loads; never stored.
  int currentHeistID = 0;

  void Save() const;
  // Only while a castle is current.
  Heist& GetCurrentHeist() { return GetCurrentHeist(currentHeistID); }
  Heist& GetCurrentHeist(int castle) { return heists.heist.at(castle); }

  bool CheckIfCanDropInsigniaOfType(int type) const;
  // Counts it on every locked castle. Any one requirement that reaches its amount unlocks its castle.
  void AddInsignia(int type);
  // The number of unlocked castles.
  int GetProgress() const;

 private:
  void Start() override;
};

inline int CurrentHeistID() { return HeistDataManager::Instance->currentHeistID; }

}  // namespace bw
