/*
 * Trims, splits, replaces, filters and parses text held in string views, returning new strings or,
 * from Trim, a view into the caller's own text. The integer parsers trim first and then demand
 * that the number fill all that is left. The two checks for unprintable characters share one
 * decoder, which walks UTF-8 a character at a time and passes over a malformed byte as a single
 * printable one.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bw {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "12a" parses without an error and
  // only the `end` test refuses it. A number too large for the type comes back as an error.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(kWhitespace)));
  // For text that is all white space the prefix removal leaves nothing, find_last_not_of gives
  // npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kWhitespace) + 1);
}

std::string WithoutWhitespace(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, [](char character) { return kWhitespace.find(character) != std::string_view::npos; });
  return kept;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // At the last piece `end` is npos, and end + 1 wraps to 0, so nothing is removed before the loop
  // stops. "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
  for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
    end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
  }
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  // The search goes on behind the inserted text, so `to` may contain `from`: "a" to "aa" turns
  // "aba" into "aabaa".
  for (std::size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size())) {
    result.replace(at, from.size(), to);
  }
  return result;
}

bool HasControlCharacter(std::string_view text) {
  // Taken as unsigned, since a signed char would make the bytes of non-ASCII characters negative
  // and thus smaller than a space.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
}

namespace {

// Unicode 15.1's format characters, as ranges.
constexpr std::array<std::pair<char32_t, char32_t>, 21> kFormatCharacters{{
    {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},
    {0x890, 0x891},     {0x8E2, 0x8E2},     {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool IsUnprintable(char32_t character) {
  if (character < 0x20 || (character >= 0x7F && character <= 0x9F)) return true;
  return std::ranges::any_of(kFormatCharacters, [character](const auto& range) {
    return character >= range.first && character <= range.second;
  });
}

// Beyond Unicode: a byte that starts no character.
constexpr char32_t kNoCharacter = 0x110000;

// The character at the start of `text`, and how many bytes it takes.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
  // `text` must not be empty; both callers loop only while bytes remain.
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A stray continuation byte or a cut-off character counts as one byte, so that decoding resumes
  // at the very next one.
  if (size == 0 || size > text.size()) return {kNoCharacter, 1};
  // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. The bytes C2 AD become 0x02 << 6 | 0x2D = 0xAD, which the table lists.
  char32_t character = size == 1 ? lead : lead & (0x7F >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {kNoCharacter, 1};
    character = (character << 6) | (next & 0x3F);
  }
  return {character, size};
}

}  // namespace

bool HasUnprintableCharacter(std::string_view utf8) {
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [character, size] = FirstCharacter(utf8.substr(at));
    if (IsUnprintable(character)) return true;
    at += size;
  }
  return false;
}

std::string WithoutUnprintable(std::string_view utf8) {
  std::string shown;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [character, size] = FirstCharacter(utf8.substr(at));
    if (!IsUnprintable(character)) shown.append(utf8.substr(at, size));
    at += size;
  }
  return shown;
}

bool IsLetterOrDigit(char character) {
  return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
         (character >= 'A' && character <= 'Z');
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(Trim(text)); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(Trim(text)); }

}  // namespace bw
