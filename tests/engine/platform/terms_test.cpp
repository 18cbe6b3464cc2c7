/*
 * Checks the text files of all languages against each other, and the code that parses them, fills
 * in values and chooses a language. Translate takes its language from the Terms object set up in
 * the test. Faults are collected in a shared list of problems, so the tests that inspect it clear
 * it first and then compare it with exactly what they provoked.
 */
#include "engine/platform/terms.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/assets.h"
#include "fixtures/scoped_variable.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(Terms, EveryLanguageHasEveryTermOnce) {
  ClearProblems();
  // Multisets keep repeats, so a term that is missing from a language, or comes twice from one,
  // differs from `all`.
  std::map<std::string, std::multiset<std::string_view>> languagesOf;
  std::multiset<std::string_view> all;
  for (const Language& language : kLanguages) {
    all.insert(language.name);
    for (const auto& [term, text] : ParseTerms(ReadAsset("text/" + std::string(language.name) + ".txt"))) {
      languagesOf[term].insert(language.name);
    }
  }
  for (const auto& [term, languages] : languagesOf) EXPECT_EQ(languages, all) << term;
  EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST(Terms, ReadsEscapesAndReportsWhatIsMissing) {
  ClearProblems();
  // Only the first equals sign separates term from text, and the spaces around it go. A written \n
  // becomes a line break, so the # after it is text and no comment. A written \s keeps a space at
  // the end that trimming would take, and a bar becomes the invisible phrase mark U+200B. The line
  // without an equals sign is left out and reported.
  EXPECT_THAT(ParseTerms("# a = comment\n\n a.b =  1 = one\\n#2\\s \r\nblank =\nstray\nja = 衛兵の|前"),
              ElementsAre(Pair("a.b", "1 = one\n#2 "), Pair("blank", ""), Pair("ja", "衛兵の\u200b前")));
  Terms terms;
  terms.SetLanguage("German");
  EXPECT_EQ(Translate("button.yes"), "Ja");
  // A name that is not in the list gives English and adds no problem, as the last check shows.
  terms.SetLanguage("../Klingon");
  EXPECT_EQ(Translate("button.yes"), "Yes");
  // A term that does not exist is shown as its own name, and reported.
  EXPECT_EQ(Translate("no.such.term"), "no.such.term");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("stray"), HasSubstr("no.such.term")));
}

// By term: what each language's text asks to be filled in, and how many lines it breaks into by hand.
struct Frame {
  std::set<std::string> values;
  // Starts at 1 because a text with no line break is one line; each break adds another.
  std::ptrdiff_t lines = 1;
  bool operator==(const Frame&) const = default;
};

std::map<std::string, Frame> FramesIn(const Language& language) {
  // Captures the name and drops any format after it, so {minutes:02} and {minutes} both count as
  // "minutes".
  static const std::regex kValue(R"(\{(\w+)[^}]*\})");
  std::map<std::string, Frame> frames;
  for (const auto& [term, text] : ParseTerms(ReadAsset("text/" + std::string(language.name) + ".txt"))) {
    Frame& frame = frames[term];
    for (std::sregex_iterator value(text.begin(), text.end(), kValue), end; value != end; ++value) {
      frame.values.insert((*value)[1]);
    }
    frame.lines += std::ranges::count(text, '\n');
  }
  return frames;
}

// The box breaks the rest, so a line break of a language's own would show in that language alone.
TEST(Terms, EveryLanguageFillsInTheSameValuesAndBreaksTheSameLines) {
  // The first language is the yardstick. A term it lacks makes at() throw, which fails the test.
  const auto english = FramesIn(kLanguages[0]);
  for (const Language& language : kLanguages) {
    for (const auto& [term, frame] : FramesIn(language)) {
      EXPECT_EQ(frame.values, english.at(term).values) << term << " in " << language.name;
      EXPECT_EQ(frame.lines, english.at(term).lines) << term << " in " << language.name;
    }
  }
}

TEST(Terms, EachLanguagePutsTheValuesWhereItsSentenceWantsThem) {
  ClearProblems();
  Terms terms;
  // The bars stand for phrase marks and are replaced before comparing. Elsewhere a no-break space
  // ties each number to its unit.
  const std::pair<const char*, const char*> cases[] = {
      {"English", "5h 07m 09s"},
      {"German", "5\u00a0h 07\u00a0min 09\u00a0s"},
      {"Spanish", "5\u00a0h 07\u00a0min 09\u00a0s"},
      {"Russian", "5\u00a0ч 07\u00a0мин 09\u00a0с"},
      {"Japanese", "5時間|07分|09秒"},
      {"ChineseSimplified", "5小时|07分|09秒"},
  };
  for (const auto& [name, clock] : cases) {
    terms.SetLanguage(name);
    // The values are matched by name, so they are passed out of order on purpose.
    EXPECT_EQ(Translate("time.hours", fmt::arg("seconds", "09"), fmt::arg("hours", 5), fmt::arg("minutes", "07")),
              Replace(clock, "|", kPhraseEnd))
        << name;
  }
  terms.SetLanguage("German");
  EXPECT_EQ(Translate("contract.or", fmt::arg("castle", "Gut Schwarzenhof"), fmt::arg("other", "Burg Rotauge")),
            "Gut Schwarzenhof oder Burg Rotauge");
  // Checked before the next step, which provokes a problem deliberately.
  EXPECT_THAT(Problems(), testing::IsEmpty());

  // A value that the text asks for and does not get leaves it as it stands.
  EXPECT_EQ(Translate("contract.or", fmt::arg("castle", "Gut Schwarzenhof")), "{castle} oder {other}");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("contract.or in German")));
  // Leaves no reported problem behind for a later test.
  ClearProblems();
}

TEST(Terms, TakesTheDeviceLanguageFromTheEnvironment) {
  // These three take precedence over LANG by convention, so they are emptied to let LANG decide.
  const ScopedVariable language("LANGUAGE", ""), all("LC_ALL", ""), messages("LC_MESSAGES", "");
  // Chinese needs a region that writes simplified characters, so zh alone gives English. The
  // language code is compared whole: est_EE must not pass for Spanish because it begins with "es".
  for (const auto& [locale, name] : std::map<std::string, std::string>{{"de_AT.UTF-8", "German"},
                                                                       {"ja", "Japanese"},
                                                                       {"zh_CN.UTF-8", "ChineseSimplified"},
                                                                       {"zh_TW.UTF-8", "English"},
                                                                       {"zh-Hant", "English"},
                                                                       {"zh", "English"},
                                                                       {"est_EE", "English"},
                                                                       {"C.UTF-8", "English"},
                                                                       {"", "English"}}) {
    const ScopedVariable lang("LANG", locale);
    EXPECT_EQ(DeviceLanguage().name, name) << locale;
  }
}

}  // namespace
}  // namespace bw
