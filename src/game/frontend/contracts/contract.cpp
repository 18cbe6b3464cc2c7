/*
 * Decides how long a contract slot stays valid and maps it to its stored record. An offer lasts
 * only for the calendar day it was made on, while an unlocked contract runs its full 24 hours
 * across midnight. Dates are kept as text, and a needed one that cannot be parsed makes the slot
 * stale.
 */
#include "game/frontend/contracts/contract.h"

#include "game/frontend/contracts/contract_price.h"
#include "game/shell/data/record.h"
#include "game/shell/date_seed.h"

namespace bw {

void Contract::Unlock(DateTime now) {
  isUnlocked = true;
  endDate = (now + kDuration).ToString();
  unlockDate = now.ToString();
}

DateTime Contract::ListDay() const {
  // The default DateTime stands for an unreadable date, and IsStale tests for it.
  return DateTime::Parse(isUnlocked ? unlockDate : creationDate).value_or(DateTime());
}

bool Contract::IsStale(DateTime now) const {
  if (thiefID == 0 || ListDay() == DateTime()) return true;
  if (!isUnlocked) return ListDay().date() != now.date() || !ContractPrice::Parse(unlockRequirement);
  const std::optional<DateTime> end = DateTime::Parse(endDate);
  // The end is exclusive: at the very second of endDate the contract is over.
  return !end || now >= *end;
}

void Contract::Fields(RecordIO& io) {
  io.Field("creationDate", creationDate).Field("thiefID", thiefID).Field("isUnlocked", isUnlocked);
  io.Nullable("unlockRequirement", unlockRequirement).Nullable("endDate", endDate).Nullable("unlockDate", unlockDate);
  io.Require(thiefID >= 0 && thiefID <= kThiefCount, "no such thief");
}

void Contracts::Fields(RecordIO& io) {
  io.Field("contracts", contracts);
  io.Require(contracts.size() == kSlotCount, "not three contracts");
}

int ContractSeed(DateTime date, int slot) {
  // Unsigned, since a clock that is centuries off gives a number too large for an int.
  return static_cast<int>(static_cast<unsigned>(DateSeed(date)) * 10 + slot);
}

}  // namespace bw
