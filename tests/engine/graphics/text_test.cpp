/*
 * Lays out and paints text in several scripts, and checks its line breaks, sizes and pixels. Lines
 * and preferred sizes are read from a Text directly, reports of what does not fit or has no glyph
 * after Step(), and painted areas after Draw(). The language is set through a Terms that is not
 * handed to the Text, so it has to be set before the text it should govern is made.
 */
#include "easel.h"
#include "engine/core/strings.h"
#include "engine/platform/terms.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Texts = Easel;

constexpr char kSentence[] = "Sneak past the guards and leave with the chest.";
constexpr char kJapanese[] = "衛兵10人をかわして、宝箱を持ち出そう。";

TEST_F(Texts, StayInsideTheirBoxOnTheSideOfTheirAlignment) {
  // Aligned left and top, the text has its origin at the top left corner of its box, which
  // therefore lies to the right of the origin and below it.
  const Rect box{{0, -130}, {400, 0}};
  Text& text =
      AddText(root, "", {.size = 60, .align = Align::Left, .valign = VAlign::Top, .box = box.size(), .wrap = true});
  for (const char* words : {kSentence, kJapanese, "Größenwahnsinniger", "Прокрадись мимо стражников"}) {
    text.SetText(words);
    Step();
    Draw();
    EXPECT_EQ(PaintedArea().Intersect(box.Grown(6)), PaintedArea()) << words;
    // Without a least width, a text that painted nothing or shrank to a speck would pass.
    EXPECT_GT(PaintedArea().size().x, 250) << words;
  }
}

TEST_F(Texts, ABoxOfThePreferredSizeNeedsNoShrinking) {
  Text& text = AddText(root, "", {.wrap = true, .minSize = 48});
  for (const char* words : {kSentence, kJapanese, "One\nTwo, then three"}) {
    for (float limit = 200; limit < 1200; limit += 37) {
      const Vec2 preferred = text.PreferredSize(words, limit);
      EXPECT_LE(preferred.x, limit + 1);
      text.SetText(words);
      text.SetBox(preferred);
      Step();
      EXPECT_EQ(text.size(), preferred) << words << " in " << limit;
    }
  }
  EXPECT_GT(text.PreferredSize(kSentence, 300).y, 3 * text.PreferredSize(kSentence).y);
}

TEST_F(Texts, ALoneCharacterOnTheLastLineGetsCompany) {
  // Ten of the eleven would fit on the first line.
  const Vec2 size = AddText(root, "", {.size = 50}).PreferredSize("衛兵衛兵衛兵衛兵衛兵衛", 520);
  // Eight characters and then three, where a full first line would leave ten and one. The height
  // of 110 is that of two lines.
  EXPECT_NEAR(size.x, 8 * 50, 1);
  EXPECT_NEAR(size.y, 110, 1);
}

TEST_F(Texts, JapaneseAndChineseBreakOnlyBetweenPhrases) {
  const std::pair<const char*, const char*> marked[] = {
      {"Japanese", "隠れ場所で|ルートを|終えると|隠密が|10まで|回復する。|暗いときだけ|使える。"},
      {"ChineseSimplified", "藏身处：|在这里|结束路线，|潜行值|恢复到10。|必须|处于|黑暗中。"},
  };
  Terms terms;
  // A dialog takes its texts as foreign, since it may quote anything.
  for (const bool foreign : {false, true}) {
    for (const auto& [language, phrases] : marked) {
      terms.SetLanguage(language);
      Text& text = AddText(root, Replace(phrases, "|", kPhraseEnd), {.size = 50, .wrap = true, .foreign = foreign});
      for (float width = 400; width <= 1000; width += 50) {
        text.SetBox({width, 0});
        // Read with no Step() since SetBox(), so the lines must follow a new width at once.
        const std::vector<std::string>& lines = text.lines();
        EXPECT_GT(lines.size(), 1u) << language << " in " << width;
        // The last line has no mark to end with. Adding to i, rather than taking one from the
        // unsigned size, keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with(kPhraseEnd)) << lines[i];
      }
    }
  }

  // Unmarked, a phrase shrinks rather than break; where phrases are not kept, it breaks between any two characters.
  const std::string guards = "衛兵衛兵衛兵衛兵衛兵衛兵";
  // Twelve characters of 50 need 600 where there are 400: Japanese shrinks them onto one line,
  // English breaks them into two.
  for (const char* language : {"Japanese", "English"}) {
    terms.SetLanguage(language);
    Text& text = AddText(root, guards, {.size = 50, .box = {400, 0}, .wrap = true});
    EXPECT_EQ(text.lines().size(), language == std::string("Japanese") ? 1u : 2u) << language;
  }

  // Too long even when shrunk, it is reported, and broken where it must be rather than run out of its box.
  terms.SetLanguage("Japanese");
  // These 24 characters would have to shrink from 1200 to 300, a quarter of their size, to stay on
  // one line.
  Text& tooLong = AddText(root, guards + guards, {.size = 50, .box = {300, 0}, .wrap = true});
  Step();
  EXPECT_GT(tooLong.lines().size(), 1u);
  EXPECT_LE(tooLong.size().x, 300);
  EXPECT_THAT(Problems(), ElementsAre(StartsWith("text does not fit 300x0")));
  ClearProblems();
}

TEST_F(Texts, WhatCannotBeShownIsReportedWithoutDrawing) {
  AddText(root, kSentence, {.box = {200, 0}});
  AddText(root, "gold 😀", {});
  AddText(root, kJapanese, {});
  // Only what stands at the end of the frame counts.
  AddText(root, kSentence, {.box = {200, 0}}).SetText("Sneak");
  // Step() is enough to bring the reports, with no Draw(). There must be just these two, so the
  // Japanese text has to find all its glyphs.
  Step();
  EXPECT_THAT(Problems(), ElementsAre(StartsWith("text does not fit 200x0"), StartsWith("missing glyph: U+1F600")));
  ClearProblems();
}

TEST_F(Texts, HostileStringsAreCutToTheBoxInSilence) {
  // One letter under 500 combining accents, which is a single character to the reader but can
  // stack far beyond the box.
  std::string tower = "a";
  for (int i = 0; i < 500; ++i) tower += "\u0301";
  const std::vector<std::string> strings{std::string(1'000'000, 'W'),
                                         "\xff\xfe\xc0\x80 a\xe3\x81",
                                         std::string("a\0\x1b[2J\r\t", 8),
                                         "\u202eabc مرحبا 😀",
                                         "a" + std::string(300, '\n') + "b",
                                         "<span size='999999'>x</span>",
                                         tower};
  for (const bool wrap : {false, true}) {
    Text& text = AddText(root, "", {.box = {300, 100}, .wrap = wrap, .foreign = true});
    for (const std::string& hostile : strings) {
      text.SetText(hostile);
      Step();
      Draw();
      EXPECT_FALSE(PaintedArea().IsEmpty()) << hostile.substr(0, 20);
      EXPECT_EQ(PaintedArea().Intersect(Rect::Around({0, 0}, {320, 160})), PaintedArea()) << hostile.substr(0, 20);
    }
    // The next round paints to the same screen, so this text must leave nothing behind in the area
    // measured there.
    text.SetText("");
  }
}

TEST_F(Texts, AnOutlineSurroundsGlyphsOfEveryFont) {
  for (const char* glyph : {"H", "田"}) {
    Text& text = AddText(root, glyph, {.size = 200, .bold = true});
    Draw();
    const Rect plain = PaintedArea();
    text.SetText("");
    Text& outlined =
        AddText(root, glyph, {.size = 200, .bold = true, .look = {.outlineWidth = 5, .outlineColor = {1, 0, 0}}});
    Draw();
    EXPECT_LT(Length(PaintedArea().size() - plain.Grown(10).size()), 3) << glyph;
    // Both colours must show: the red outline may not swallow the white glyph inside it.
    for (const std::uint32_t pixel : {kRed, 0xffffffff}) EXPECT_GT(std::ranges::count(screen.pixels, pixel), 500);
    outlined.SetText("");
  }
}

}  // namespace
}  // namespace bw
