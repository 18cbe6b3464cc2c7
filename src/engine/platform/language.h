#pragma once

#include <array>
#include <string_view>

namespace bw {

// Where a line may break in a language that keeps its phrases whole: a zero-width space.
inline constexpr std::string_view kPhraseEnd = "\u200b";
// The same mark as one character.
inline constexpr char32_t kPhraseEndCharacter = U'\u200b';

struct Language {
  // As it is stored, and as its file in assets/text is called.
  std::string_view name;
  // For text layout: it decides between the Japanese and the Chinese forms of a glyph.
  std::string_view tag;
  // A format of year {0}, month {1} and day {2}.
  std::string_view shortDate;
  // Lines break only between the phrases that its texts mark, not between any two characters.
  bool keepsPhrases = false;
};

inline constexpr std::array<Language, 6> kLanguages{{
    {"English", "en", "{1}/{2}/{0}"},
    {"German", "de", "{2:02}.{1:02}.{0}"},
    {"Spanish", "es", "{2:02}/{1:02}/{0}"},
    {"Russian", "ru", "{2:02}.{1:02}.{0}"},
    {"Japanese", "ja", "{0}/{1:02}/{2:02}", true},
    {"ChineseSimplified", "zh-cn", "{0}/{1}/{2}", true},
}};

// English for any name that is not one of the six.
const Language& LanguageNamed(std::string_view name);
// What LANGUAGE, LC_ALL, LC_MESSAGES or LANG asks for; English when that is not one of the six.
const Language& DeviceLanguage();

}  // namespace bw
