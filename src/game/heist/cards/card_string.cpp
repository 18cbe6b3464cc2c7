/*
 * Turns a card yet to be dealt into its stored text and back.
 */
#include "game/heist/cards/card_string.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace bw {

std::optional<CardString> CardString::Parse(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '/');
  // Exactly two parts are accepted: "1/Guard" is read, while "Guard", "1/Guard/2" and a type
  // without a name in the table give nothing.
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> value = ParseInt(parts[0]);
  const std::optional<CardType> type = ParseCardType(parts[1]);
  if (!value || !type) return std::nullopt;
  return CardString{*value, *type};
}

std::string CardString::ToString() const { return fmt::format("{}/{}", value, Name(type)); }

}  // namespace bw
