#include "engine/platform/terms.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "fixtures/scoped_variable.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(Terms, EveryLanguageHasEveryTermOnce) {
  ClearProblems();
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
  EXPECT_THAT(ParseTerms("# a = comment\n\n a.b =  1 = one\\n#2\\s \r\nblank =\nstray"),
              ElementsAre(Pair("a.b", "1 = one\n#2 "), Pair("blank", "")));
  Terms terms;
  terms.SetLanguage("German");
  EXPECT_EQ(Translate("button.yes"), "Ja");
  terms.SetLanguage("../Klingon");
  EXPECT_EQ(Translate("button.yes"), "Yes");
  EXPECT_EQ(Translate("no.such.term"), "no.such.term");
  EXPECT_THAT(Problems(), ElementsAre(HasSubstr("stray"), HasSubstr("no.such.term")));
}

TEST(Terms, TakesTheDeviceLanguageFromTheEnvironment) {
  const ScopedVariable language("LANGUAGE", ""), all("LC_ALL", ""), messages("LC_MESSAGES", "");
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
