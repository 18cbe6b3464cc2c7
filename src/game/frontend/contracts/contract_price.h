#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// What a contract costs in stolen goods. The board writes "35,1": goods worth 35 from castle 1. Richer prices can be
// shown but not paid: "3/5,1" asks for three goods of value 5, "35,1|2" takes either castle and "35,any" all of them.
struct ContractPrice {
  int amount = 0;
  std::optional<int> value;
  // Empty for any castle.
  std::vector<int> castles;

  static std::optional<ContractPrice> Parse(std::string_view text);

  // As a sentence for the player.
  std::string Describe() const;
  // How much of the amount the player has.
  int Available() const;
  bool CanBePaid() const;
  void Pay() const;
};

}  // namespace bw
