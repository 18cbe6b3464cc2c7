/*
 * Checks which font a text ends up in and how its outline material follows that font. The fixture
 * starts the game, texts are added under the world's root, and a stepped or drawn frame lets the
 * game react before the font, fallback runs and materials are read. The last test needs no running
 * game, as it only scales a look from one material to another.
 */
#include "engine/core/world.h"
#include "engine/graphics/build.h"
#include "engine/graphics/draw_list.h"
#include "game/shell/fonts/fallback_font_checker.h"
#include "game/shell/fonts/font_outline_auto_applier.h"
#include "support/game_test.h"

namespace bw {
namespace {

class Fonts : public GameTest {
 protected:
  Fonts() { game->Start(); }

  Text& Show(std::string words) { return AddText(World::Current().root(), std::move(words), {}); }
  void RunAndDrawFrame() {
    game->Step();
    DrawList().Collect();
  }
};

TEST_F(Fonts, OnlyATextThatNeedsTheOverrideFontIsSwitchedAndOnlyOnce) {
  Text& russian = Show("Größe, размер 10");
  Text& japanese = Show("衛兵10人");
  Text& alreadyInIt = Show("衛兵");
  alreadyInIt.SetFont(CjkFont());
  EXPECT_TRUE(FallbackFontChecker::ContainsFallback(japanese, *CjkFont()));
  game->Step();

  EXPECT_EQ(russian.font(), PrimaryFont());
  EXPECT_EQ(alreadyInIt.font(), CjkFont());
  // The switched text holds a font object of its own within the same family, so comparing with
  // this pointer later shows that no second switch took place.
  const auto copy = japanese.font();
  EXPECT_NE(copy, CjkFont());
  EXPECT_EQ(copy->family(), CjkFont()->family());
  EXPECT_THAT(japanese.fallbackRuns(), testing::IsEmpty());

  // The override font has neither letter, and its copy has no fallbacks.
  japanese.SetText("衛兵 Łř");
  game->Step();
  EXPECT_EQ(japanese.font(), copy);
  EXPECT_TRUE(FallbackFontChecker::ContainsFallback(japanese, *PrimaryFont()));
}

TEST_F(Fonts, TheOutlineFollowsTheFontAndGoesWithItsApplier) {
  Text& text = AddOutline(Show("10"));
  RunAndDrawFrame();
  // This is a weak handle, so the test does not keep the material alive and can see it expire once
  // the applier is gone.
  const auto first = text.ownRun().material;
  EXPECT_EQ(first.lock()->look, kOutlined);
  RunAndDrawFrame();
  EXPECT_EQ(text.ownRun().material.lock(), first.lock());

  text.SetText("衛兵 Ł");
  RunAndDrawFrame();
  const TextLook fine = text.Get<FontOutlineAutoApplier>()->fallbackSourceLook->look;
  EXPECT_EQ(text.ownRun().material.lock()->look, fine);
  EXPECT_EQ(text.fallbackRuns().at(0).material.lock()->look, fine);

  text.gameObject().Remove<FontOutlineAutoApplier>();
  game->Step();
  EXPECT_TRUE(first.expired() && text.ownRun().material.expired());
}

TEST(FontLooks, WidthsAreConvertedBetweenScalesButOffsetsAreNot) {
  TextMaterial destination{.gradientScale = 5};
  FontOutlineAutoApplier::CopyLookScaled({.gradientScale = 10, .look = {2, 4, kWhite, kBlack, {3, -3}, 6, 8}},
                                         destination);
  // The scales are 5 and 10, so widths are halved: 2, 4, 6 and 8 become 1, 2, 3 and 4.
  EXPECT_EQ(destination.look, (TextLook{1, 2, kWhite, kBlack, {3, -3}, 3, 4}));
}

}  // namespace
}  // namespace bw
