#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

inline constexpr std::string_view kDigits = "0123456789";
inline constexpr std::string_view kWhitespace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text);
std::string WithoutWhitespace(std::string_view text);
// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
// Every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool HasControlCharacter(std::string_view text);
// Whether UTF-8 text holds a character of Unicode's control or format categories, Cc and Cf: the C0 and C1 controls,
// and those that turn a line's direction, join, or take no room.
bool HasUnprintableCharacter(std::string_view utf8);
// The text without those characters. Bytes that are no UTF-8 stay as they are.
std::string WithoutUnprintable(std::string_view utf8);
// An ASCII letter or digit, whatever the locale.
bool IsLetterOrDigit(char character);

// A whole decimal number that fits, and nothing else but white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace bw
