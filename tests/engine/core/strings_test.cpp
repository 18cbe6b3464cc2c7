/*
 * Checks the removal of invisible characters from UTF-8 text, and its matching test, against one
 * table of inputs and results.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Unprintable, DropsControlAndFormatCharactersAndKeepsEveryOtherByte) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Wren7", "Wren7"},
      {"", ""},
      {"Bell\a", "Bell"},
      {"Next\u0085Line", "NextLine"},
      {"Evil\u202Eturn", "Evilturn"},
      {"Zero\u200Bwidth\u2060joined", "Zerowidthjoined"},
      {"\uFEFFMark\u00AD", "Mark"},
      {"Tag\U000E0041ged", "Tagged"},
      {"Dieb \u00e4\u4e2d\U0001F5DD", "Dieb \u00e4\u4e2d\U0001F5DD"},
      // Not UTF-8: a stray continuation byte and a cut-off sequence stay.
      {"a\x80z\xe2\x80", "a\x80z\xe2\x80"},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(WithoutUnprintable(name), shown) << name;
    // Ties the two functions together: a character is found exactly when removing would change the
    // text, so the unchanged rows also guard against false alarms.
    EXPECT_EQ(HasUnprintableCharacter(name), name != shown) << name;
  }
}

}  // namespace
}  // namespace bw
