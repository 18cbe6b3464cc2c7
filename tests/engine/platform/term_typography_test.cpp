#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/core/strings.h"
#include "engine/platform/assets.h"
#include "engine/platform/terms.h"

namespace bw {
namespace {

// A line of a text as its characters, each one the bytes that encode it.
using Characters = std::vector<std::string_view>;

Characters CharactersOf(std::string_view line) {
  Characters characters;
  for (std::size_t at = 0; at < line.size();) {
    std::size_t end = at + 1;
    while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xc0) == 0x80) ++end;
    characters.push_back(line.substr(at, end - at));
    at = end;
  }
  return characters;
}

bool IsOneOf(std::string_view character, std::string_view set) {
  return !character.empty() && set.find(character) != std::string_view::npos;
}

// A few characters on either side of a position, with the phrase marks written as in the file.
std::string Around(const Characters& line, std::size_t i) {
  std::string excerpt;
  for (std::size_t at = i < 4 ? 0 : i - 4; at < std::min(i + 5, line.size()); ++at) {
    excerpt += line[at] == kPhraseEnd ? "|" : line[at];
  }
  return excerpt;
}

// A rule looks at a line's characters, one position at a time, and names what is wrong there, if anything.
using Rule = std::function<std::string_view(const Characters&, std::size_t)>;

// Fails once for each fault that the rule finds in the language's texts, with the term and where in it.
void ExpectNoFaults(std::string_view languageName, const Rule& rule) {
  for (const auto& [term, text] : ParseTerms(ReadAsset("text/" + std::string(languageName) + ".txt"))) {
    for (const std::string& line : Split(text, '\n')) {
      const Characters characters = CharactersOf(line);
      for (std::size_t i = 0; i < characters.size(); ++i) {
        if (const std::string_view fault = rule(characters, i); !fault.empty()) {
          ADD_FAILURE() << languageName << ", " << term << ": " << fault << " in “" << Around(characters, i) << "”";
        }
      }
    }
  }
}

// None of these may begin a line; a phrase ends after them, not before.
constexpr std::string_view kClosing = "。，、：；！？…・）」』》";
constexpr std::string_view kOpening = "（「『《";
// After these a line may break, wherever more of the sentence follows.
constexpr std::string_view kPauses = "。，、！？";

std::string_view PhraseMarkFault(const Characters& line, std::size_t i) {
  const std::string_view before = i > 0 ? line[i - 1] : "", after = i + 1 < line.size() ? line[i + 1] : "";
  if (line[i] == kPhraseEnd) {
    if (before.empty() || after.empty()) return "a mark at the edge of a line";
    if (after == kPhraseEnd) return "a doubled mark";
    if (IsOneOf(after, kClosing)) return "a mark before closing punctuation";
    if (IsOneOf(before, kOpening)) return "a mark after opening punctuation";
    // A pronoun or a number alone would start the next line with its comma.
    if (i + 2 < line.size() && IsOneOf(line[i + 2], kClosing)) {
      return "a phrase of one character before punctuation";
    }
  }
  if (IsOneOf(line[i], kPauses) && !after.empty() && after != kPhraseEnd && !IsOneOf(after, kClosing)) {
    return "no mark after a pause";
  }
  return "";
}

TEST(TermTypography, JapaneseAndChineseMarkTheirPhrasesAtThePauses) {
  for (const Language& language : kLanguages) {
    if (language.keepsPhrases) ExpectNoFaults(language.name, PhraseMarkFault);
  }
}

// Such a word may not end a line, nor a dash begin one, so a no-break space holds each to its neighbour.
std::string_view RussianSpaceFault(const Characters& line, std::size_t i) {
  constexpr std::string_view kOneLetterWords = "вВиИкКсСоОуУаАяЯ", kBeforeAWord = " \u00a0«(„";
  const bool startsAWord = i == 0 || IsOneOf(line[i - 1], kBeforeAWord);
  if (startsAWord && IsOneOf(line[i], kOneLetterWords) && i + 1 < line.size() && line[i + 1] == " ") {
    return "a plain space after a one-letter word";
  }
  if (line[i] == "—" && (i == 0 || line[i - 1] == " ")) return "a dash without its no-break space";
  return "";
}

TEST(TermTypography, RussianHoldsShortWordsAndDashesToTheirNeighbours) { ExpectNoFaults("Russian", RussianSpaceFault); }

TEST(TermTypography, EveryLanguageUsesItsOwnQuotesAndApostrophes) {
  for (const Language& language : kLanguages) {
    const auto straight = [](const Characters& line, std::size_t i) -> std::string_view {
      return line[i] == "'" || line[i] == "\"" ? "a straight quote" : "";
    };
    ExpectNoFaults(language.name, straight);
  }
}

}  // namespace
}  // namespace bw
