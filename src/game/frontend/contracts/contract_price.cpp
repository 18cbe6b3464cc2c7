/*
 * Turns the text of a price into numbers and compares it with the player's stolen goods. Parse
 * accepts a text whole or not at all, and an offer whose price it rejects counts as stale. Paying
 * is a separate step that relies on CanBePaid having been asked.
 */
#include "game/frontend/contracts/contract_price.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/platform/terms.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// One number or two; none when the text is anything else.
std::vector<int> ParseOneOrTwo(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, separator)) {
    const std::optional<int> number = ParseInt(part);
    // One bad part or a third number voids the whole list: "1|2|3" gives none, not the first two.
    if (!number || numbers.size() == 2) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

std::string NameCastles(const std::vector<int>& castles) {
  if (castles.empty()) return Translate("contract.anyHeist");
  const auto name = [](int castle) { return Translate(fmt::format("heist.{}.name", castle)); };
  if (castles.size() == 1) return name(castles[0]);
  return Translate("contract.or", fmt::arg("castle", name(castles[0])), fmt::arg("other", name(castles[1])));
}

}  // namespace

std::optional<ContractPrice> ContractPrice::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, ',');
  if (parts.size() != 2) return std::nullopt;
  const std::vector<int> amounts = ParseOneOrTwo(parts[0], '/');
  const std::vector<int> castles = ParseOneOrTwo(parts[1], '|');
  if (amounts.empty() || amounts[0] <= 0) return std::nullopt;
  // An empty list can mean "any" or unreadable text, so the word itself is checked. "35,1|2" gives
  // the amount 35, no value and castles 1 and 2; a number that is no castle rejects the price.
  if (castles.empty() ? parts[1] != "any" : !std::ranges::all_of(castles, IsCastle)) return std::nullopt;
  return ContractPrice{amounts[0], amounts.size() == 2 ? std::optional(amounts[1]) : std::nullopt, castles};
}

std::string ContractPrice::Describe() const {
  const std::string castle = NameCastles(castles);
  if (value) {
    return Translate("contract.stolenGoodsWithValueOf", fmt::arg("amount", amount), fmt::arg("value", *value),
                     fmt::arg("castle", castle));
  }
  return Translate("contract.aTotalOf", fmt::arg("amount", amount), fmt::arg("castle", castle));
}

int ContractPrice::Available() const {
  std::vector<int> sources = castles;
  // No castle named means every castle, so the list is filled with all known IDs before counting.
  if (sources.empty()) {
    for (const Heist& heist : HeistDataManager::Instance->heists.heist) sources.push_back(heist.ID);
  }
  const StolenGoodsManager& goods = *StolenGoodsManager::Instance;
  return value ? goods.GetAmountOfStolenGoodsFromHeistsWithValue(sources, *value)
               : goods.GetTotalAmountOfStolenGoodsFromHeist(sources);
}

bool ContractPrice::CanBePaid() const { return !value && castles.size() == 1 && Available() >= amount; }

// Call it only when CanBePaid is true. It checks nothing itself, takes from the first castle alone
// and ignores value; for "any" the list is empty and at() throws.
void ContractPrice::Pay() const {
  StolenGoodsManager::Instance->RemoveAmountOfStolenGoodsFromHeist(amount, castles.at(0));
}

}  // namespace bw
