#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/heist/cards/card_type.h"

namespace bw {

// A card that is yet to be dealt. It is stored as its start value, "/" and its type: "1/Guard".
struct CardString {
  int value = 0;
  CardType type = CardType::Hallway;

  static std::optional<CardString> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const CardString&, const CardString&) = default;
};

}  // namespace bw
