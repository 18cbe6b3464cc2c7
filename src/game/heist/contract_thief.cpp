/*
 * Looks the thief up anew on each call; the contract's thiefID is cast directly, so it has to be a
 * number of the enum.
 */
#include "game/heist/contract_thief.h"

#include "game/frontend/contracts/contracts_manager.h"
#include "game/shell/game_mode.h"

namespace bw {

ContractThief ActiveContractThief() {
  if (CurrentGameMode() != GameMode::Contract) return ContractThief::None;
  const Contract* contract = ContractsManager::Instance->CurrentContract();
  return contract ? static_cast<ContractThief>(contract->thiefID) : ContractThief::None;
}

}  // namespace bw
