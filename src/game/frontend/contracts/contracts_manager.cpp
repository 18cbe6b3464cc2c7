/*
 * Loads the stored contracts at launch, gets the time and replaces the slots that have gone stale.
 * The thieves come from replaying the month's draws with a seed made of month and year, the prices
 * from dice seeded by day and slot. GenerateContracts prepares the day's thieves and the castles
 * first, because GetNewContract takes from both. The result is saved once all slots are done.
 */
#include "game/frontend/contracts/contracts_manager.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/calendar.h"
#include "engine/platform/preference_store.h"
#include "game/online/score_client.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

// A roll from 1 to 100 that is under `below` costs from `min` (included) to `max` (excluded) steps.
struct PriceBand {
  int below, min, max;
};
// The limits must rise, and the last must exceed 100 so that each roll finds a band. A roll of 25
// falls under 40 and costs 3 to 5 steps, that is 15, 20 or 25.
constexpr PriceBand kPriceBands[] = {{10, 5, 12}, {20, 4, 8}, {40, 3, 6}, {60, 3, 5}, {80, 2, 4}, {101, 2, 3}};
constexpr int kPriceStep = 5;

// The month has no leading zero: March 2024 gives 32024.
int MonthSeed(DateTime date) { return std::stoi(fmt::format("{}{}", date.month(), date.year())); }

int TakeOne(std::vector<int>& list, SeededRandom& dice) {
  // The list must not be empty. Erasing keeps the order of the rest, on which the following draws
  // with the same seed depend.
  const auto place = list.begin() + dice.Next(0, static_cast<int>(list.size()));
  const int taken = *place;
  list.erase(place);
  return taken;
}

std::vector<int> ThievesExcept(const std::vector<int>& excluded) {
  std::vector<int> thieves;
  for (int thief = 1; thief <= Contract::kThiefCount; ++thief) {
    if (std::ranges::count(excluded, thief) == 0) thieves.push_back(thief);
  }
  return thieves;
}

// Draws a day's thieves out of `pool`. When that runs dry it is refilled, and the day's other thieves are drawn from
// those who were not on offer yesterday.
std::vector<int> DrawDay(std::vector<int>& pool, std::vector<int> yesterday, SeededRandom& dice) {
  std::vector<int> picks;
  while (picks.size() < Contracts::kSlotCount && !pool.empty()) picks.push_back(TakeOne(pool, dice));
  if (picks.size() == Contracts::kSlotCount) return picks;

  // With ten thieves and three a day, the fourth day finds one left in the pool. The other two
  // come from the six who were neither picked today nor on offer yesterday, and the new pool holds
  // the seven not picked today.
  yesterday.insert(yesterday.end(), picks.begin(), picks.end());
  std::vector<int> candidates = ThievesExcept(yesterday);
  while (picks.size() < Contracts::kSlotCount) picks.push_back(TakeOne(candidates, dice));
  pool = ThievesExcept(picks);
  return picks;
}

}  // namespace

void ContractsManager::Start() {
  if (!RegisterForApp()) return;
  currentContracts = records::Load<Contracts>(pref::kCurrentContracts).value_or(Contracts{});
  StartRoutine(CoCheckContracts());
}

const Contract* ContractsManager::CurrentContract() const {
  const int slot = Prefs().GetInt(pref::kCurrentContractID);
  return slot >= 0 && slot < Contracts::kSlotCount ? &currentContracts.contracts[slot] : nullptr;
}

void ContractsManager::Save() const { records::Save(pref::kCurrentContracts, currentContracts); }

Routine ContractsManager::CoCheckContracts() {
  co_await CoGetTime();
  co_await Seconds{1};
  // CoGetTime has set the time by now, with the device's clock as a last resort, so it can be read
  // without a check.
  GenerateContracts(*serverTime);
}

Routine ContractsManager::CoGetTime() {
  const auto probe = score_client::Probe();
  co_await probe.Done();
  // Without an answer to the probe an empty call takes the place of the request, and the fallback
  // below then supplies the time.
  const auto time = probe.WasAnswered() ? score_client::ServerTime() : ServerCall<DateTime>();
  co_await time.Done();
  serverTime = Calendar::ToLocal(time.Answer().value_or(Calendar::UtcNow()));
}

void ContractsManager::GenerateContracts(DateTime currentDate) {
  availableThieves = GeneratePossibleContracts(currentDate);
  for (const Heist& castle : HeistDataManager::Instance->heists.heist) availableHeists.push_back(castle.ID);
  for (int slot = 0; slot < Contracts::kSlotCount; ++slot) {
    if (currentContracts.contracts[slot].IsStale(currentDate)) GetNewContract(slot, currentDate);
  }
  hasGenerated_ = true;
  Save();
}

ContractsManager::DayThieves ContractsManager::GeneratePossibleContracts(DateTime currentDate) {
  SeededRandom dice(MonthSeed(currentDate));
  std::vector<int> pool = ThievesExcept({});
  std::vector<int> thieves;
  // Each day's draw depends on the pool and the thieves of the day before, so the month is
  // replayed from its first day. Nothing carries over from the previous month.
  for (int day = 1; day <= currentDate.day(); ++day) thieves = DrawDay(pool, thieves, dice);
  return {thieves[0], thieves[1], thieves[2]};
}

void ContractsManager::GetNewContract(int contractID, DateTime currentDate) {
  // The dice must be seeded before GetUnlockRequirement, which uses them unchecked.
  seededRands[contractID].emplace(ContractSeed(currentDate, contractID));
  Contract& contract = currentContracts.contracts[contractID];
  contract.thiefID = availableThieves[contractID];
  // The old unlockDate and endDate may stay, since they are not read until Unlock has overwritten
  // them.
  contract.isUnlocked = false;
  contract.unlockRequirement = GetUnlockRequirement(contractID);
  contract.creationDate = currentDate.ToString();
  Log(fmt::format("Thief: {}, Unlock: {}", contract.thiefID, contract.unlockRequirement));
}

std::string ContractsManager::GetUnlockRequirement(int contractID) {
  SeededRandom& dice = *seededRands[contractID];
  const int roll = dice.Next(1, 101);
  // Finds the first band whose limit is above the roll, so a roll of exactly 10 already belongs to
  // the second.
  const PriceBand& band = *std::ranges::upper_bound(kPriceBands, roll, {}, &PriceBand::below);
  const int amount = kPriceStep * dice.Next(band.min, band.max);
  // Roll, amount and castle are drawn in this order, and changing it would change the prices. Four
  // steps and castle 1 give "20,1". The castle leaves the list, so the next slot draws from the
  // rest.
  return fmt::format("{},{}", amount, TakeOne(availableHeists, dice));
}

}  // namespace bw
