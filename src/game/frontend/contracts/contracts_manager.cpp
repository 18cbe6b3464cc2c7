#include "game/frontend/contracts/contracts_manager.h"

#include "engine/platform/preference_store.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {

void Contract::Fields(RecordIO& io) {
  io.Field("creationDate", creationDate).Field("thiefID", thiefID).Field("isUnlocked", isUnlocked);
  io.Optional("unlockRequirement", unlockRequirement).Optional("endDate", endDate).Optional("unlockDate", unlockDate);
  io.Require(thiefID >= 0 && thiefID <= kThiefCount, "no such thief");
}

void Contracts::Fields(RecordIO& io) {
  io.Field("contracts", contracts);
  io.Require(contracts.size() == kSlotCount, "not three contracts");
}

void ContractsManager::Start() {
  if (RegisterForApp()) currentContracts = records::Load<Contracts>(pref::kCurrentContracts).value_or(Contracts{});
}

const Contract* ContractsManager::CurrentContract() const {
  const int slot = Prefs().GetInt(pref::kCurrentContractID);
  return slot >= 0 && slot < Contracts::kSlotCount ? &currentContracts.contracts[slot] : nullptr;
}

}  // namespace bw
