/*
 * Plays the tutorial from start to end, under random input and on several screen sizes, and checks
 * its texts, arrows, steps and refusals against the live table. The fixture drives the game
 * through a TutorialPlayer that gives the input each lesson waits for, while the tests add input
 * of their own and then read the state through Tutor() and Table(). Reach opens the tutorial scene
 * at a chosen lesson, and GoOnTo plays on from wherever the game stands, so a test has to name its
 * steps in the order they are taught. Cells go by number, and the thief's place at the start of a
 * path is cell 9.
 */
#include <random>
#include <set>

#include "engine/core/scenes.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_templates.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/heist_player.h"
#include "support/tutorial_player.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lesson = TutorialController::TutorialLesson;

// Lists the texts in the order the tutor holds its bubbles, so a match with ElementsAre on one
// text also proves that no other bubble is up.
std::vector<std::string> Bubbles() {
  std::vector<std::string> texts;
  for (const TextBubble* bubble : Tutor().activeTutorialBubbles) texts.push_back(bubble->text->text());
  return texts;
}

class TutorialTest : public GameTest {
 protected:
  // The mode and the lesson are stored before the scene is opened, because GoOnTo only plays
  // forward from whatever lesson the scene begins with.
  void Reach(Lesson lesson, int step) {
    if (!game->isStarted()) game->Start();
    SetGameMode(GameMode::Tutorial);
    Prefs().SetInt(pref::kCurrentLesson, static_cast<int>(lesson));
    game->GoToScene(scene::kGame);
    GoOnTo(lesson, step);
  }

  // Lesson and step are matched together, since step numbers begin at 0 again in each lesson. A
  // step that has already gone by is not met again unless its lesson restarts.
  void GoOnTo(Lesson lesson, int step) {
    pupil().PlayUntil([=] { return Tutor().tutorialLesson == lesson && Tutor().tutorialStep == step; });
    game->Wait(1);
  }

  // Each character is one cell from 1 to 9, tapped in turn: "52" taps the card on 5, waits, then
  // taps the card on 2. A card must lie on the cell; for a bare cell, tap its slot instead.
  void Tap(std::string_view cells) {
    for (const char number : cells) {
      game->Tap(Driver::ScreenPosition(CardAt(number - '0')));
      game->Wait(0.9);
    }
  }

  void HoldThief() { game->Hold(Driver::ScreenPosition(Table().cardPlayer)); }
  TutorialPlayer pupil() { return TutorialPlayer(*game); }

  // One thing that no lesson asks for, at whatever moment it happens to fall.
  void Fidget(std::mt19937& dice) {
    // The remainder runs from 0 to kCellCount - 1, so adding 1 gives a valid cell number. Slots
    // are aimed at rather than cards, so the aim does not depend on what has been dealt.
    const auto anyCell = [&] { return Driver::ScreenPosition(*Table().slots[CellAt(1 + dice() % kCellCount)]); };
    const Vec2 cell = anyCell();
    // Values 0 to 4 each pick one special action, and 5 to 9 all fall to the plain tap, which
    // therefore comes about half the time.
    switch (dice() % 10) {
      case 0: game->Hold(cell); break;
      case 1: HoldThiefIfDealt(); break;
      case 2: game->Drag(Driver::ScreenPosition(*Table().inventorySlots[0]), cell); break;
      case 3: game->Back(); break;
      case 4: game->Tap(Driver::ScreenPosition(Table().uiController->pauseButton)); break;
      default: game->Tap(cell);
    }
    game->Step(dice() % 50);
    // Any of these actions may have paused the game, and a paused lesson cannot go on, so Back is
    // pressed until the pause is over. The instance is checked first because the heist's table may
    // be gone by then.
    while (GameController::Instance && Table().isPaused) {
      game->Step(dice() % 120);
      game->Back();
      game->Wait(0.4);
    }
  }

 private:
  // A fidget can fall before the deal, when there is no thief card to hold yet.
  void HoldThiefIfDealt() {
    if (Table().cardPlayer) HoldThief();
  }
};

TEST_F(TutorialTest, TeachesANewcomerAndRunsOnIntoTheFirstCastle) {
  pupil().BeginAsNewcomer();
  std::set<std::string> read;
  // The condition is never true, so the pupil plays the tutorial to its end and the lambda serves
  // to look at the bubbles on the way. The set counts a text once however often it is seen.
  pupil().PlayUntil([&] {
    for (const TextBubble* bubble : Tutor().activeTutorialBubbles) {
      read.insert(bubble->text->text());
      // The background has to be taller than its text, or the words would spill out of the bubble.
      EXPECT_GT(bubble->bg->dimensions.y, bubble->text->size().y) << bubble->text->text();
    }
    return false;
  });

  EXPECT_EQ(read.size(), 57);
  EXPECT_EQ(CurrentGameMode(), GameMode::Normal);
  EXPECT_EQ(HeistDataManager::Instance->currentHeistID, 0);
  EXPECT_EQ(Table().cards.ByColumn().size(), kCellCount);
  EXPECT_EQ(Table().gold, 0);
  EXPECT_TRUE(Table().inventoryCards[0]);
  EXPECT_THAT(Driver::Texts(), testing::Contains(Table().uiController->deckText->text()));
  EXPECT_EQ(Table().uiController->tutorialText->text(), "");
}

// The seed sets both the profile and the dice, so the seed in a failure's trace is enough to
// replay that run. After each cue the pupil acts, then fidgets follow with a chance of 3 in 5 each
// time, about 1.5 per cue on average.
TEST_F(TutorialTest, NeverSticksWhateverThePlayerDoes) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    NewProfile({.seed = seed});
    std::mt19937 dice(seed);
    pupil().BeginAsNewcomer();
    std::pair<Lesson, int> furthest;
    while (pupil().AwaitCue()) {
      const std::pair here{Tutor().tutorialLesson, Tutor().tutorialStep};
      // Pairs compare by lesson first, then by step: after (2, 3), (3, 0) passes and (2, 0) fails.
      // The exchange stores the new place as it hands back the old one for the comparison.
      ASSERT_GE(here, std::exchange(furthest, here)) << "a lesson had to start again";
      pupil().Act();
      while (CurrentGameMode() == GameMode::Tutorial && dice() % 5 < 3) Fidget(dice);
    }
    EXPECT_EQ(scenes::ActiveName(), scene::kGame);
  }
}

TEST_F(TutorialTest, ArrowsLandOnTheirTargetsOnEveryScreen) {
  // The targets come as a function because their nodes are looked up only once GoOnTo has brought
  // the table to that step. They must be listed in the order of the tutor's arrows, as the two are
  // paired by index.
  const auto expectArrowsAt = [&](Lesson lesson, int step, const std::function<std::vector<Node>()>& targets,
                                  Vec2 reach = {60, 45}) {
    GoOnTo(lesson, step);
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(lesson) << '.' << step);
    // A failed assertion here leaves the lambda alone, which keeps the index below within the
    // arrows; the test then goes on to the next step.
    ASSERT_EQ(Tutor().activeTutorialArrows.size(), targets().size());
    for (size_t i = 0; const Node& target : targets()) {
      const Vec3 miss = Tutor().activeTutorialArrows[i++]->gameObject().position() - target.object->position();
      EXPECT_LE(std::abs(miss.x), reach.x);
      EXPECT_LE(std::abs(miss.y), reach.y);
    }
  };
  using Nodes = std::vector<Node>;
  const auto thief = [] { return Table().cardPlayer->cardPlayerUI; };
  const auto view = [](int number) { return CardAt(number).cardUI; };
  // An arrow at a whole card may point anywhere within half its size from the centre, with 30 more
  // allowed vertically.
  const Vec2 onCard = kCardSize / 2.0f + Vec2{0, 30};

  for (const auto& [width, height] : kScreenSizes) {
    SCOPED_TRACE(height);
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    pupil().BeginAsNewcomer();
    expectArrowsAt(Lesson::HowToMove, 1, [&] { return Nodes{thief()->stealthIcon, thief()->goldIcon}; });
    expectArrowsAt(Lesson::multiplier, 2,
                   [&] { return Nodes{view(7)->pathIcon, view(4)->pathIcon, view(2)->pathIcon, view(3)->pathIcon}; });
    expectArrowsAt(Lesson::multiplier, 3, [] { return Nodes{Table().uiController->multiplierIcon}; });
    expectArrowsAt(Lesson::Sneak, 0, [] { return Nodes{CardAt(3)}; }, onCard);
    expectArrowsAt(Lesson::Hide, 0, [] { return Nodes{CardAt(1)}; }, onCard);
    expectArrowsAt(Lesson::Guards, 3, [&] { return Nodes{view(4)->lookingDirIcons[1]}; });
    expectArrowsAt(Lesson::Guards, 6, [&] { return Nodes{view(5)->stateIconAnchor}; });
    expectArrowsAt(Lesson::Equipment, 3, [] { return Nodes{Table().inventoryCards[0]}; }, onCard);
    expectArrowsAt(Lesson::Equipment, 4,
                   [&] { return Nodes{view(7)->cardNumberBg, Table().inventoryCards[0]->cardUI->cardNumberBg}; });
    expectArrowsAt(Lesson::Gold, 2, [&] { return Nodes{thief()->goldIcon}; });
  }
}

// Each path is laid, then confirmed by holding the thief. Cases that leave out the last field
// expect the common refusal, and the Hide case names its own.
TEST_F(TutorialTest, APathThatMissesTheTaskIsRefusedWithAHint) {
  const struct {
    Lesson lesson;
    int step;
    const char* path;
    // Shown as the path is laid; without one, the long press brings the refusal.
    const char* hint;
    const char* refusal = "tutorial.10.0";
  } cases[] = {
      {Lesson::HowToMove, 5, "52", nullptr},     {Lesson::Sneak, 2, "51", "tutorial.2.3"},
      {Lesson::Sneak, 2, "621", "tutorial.2.3"}, {Lesson::Hide, 2, "52", nullptr, "tutorial.10.1"},
      {Lesson::Guards, 12, "54", nullptr},       {Lesson::Gold, 5, "841", "tutorial.7.5"},
      {Lesson::Chest, 8, "51", nullptr},
  };
  for (const auto& [lesson, step, path, hint, refusal] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(lesson) << ' ' << path);
    Reach(lesson, step);
    Tap(path);
    // With no hint expected, the list must be empty: laying the path alone brings no bubble.
    EXPECT_EQ(Bubbles(), hint ? std::vector{Translate(hint)} : std::vector<std::string>{});
    game->Wait(2);
    HoldThief();
    // The refusal is the one bubble left, so a hint that was showing has given way to it. It then
    // goes by itself, with the thief and the step where they were.
    EXPECT_THAT(Bubbles(), ElementsAre(Translate(refusal)));
    game->Wait(2);
    EXPECT_THAT(Bubbles(), IsEmpty());
    EXPECT_EQ(Table().cardPlayer->cell(), CellAt(9));
    EXPECT_EQ(Tutor().tutorialStep, step);
  }
}

// The same tap is made twice: the first is spent on the text, the second selects the card.
TEST_F(TutorialTest, TheTapThatOpensTheBoardPicksNoCard) {
  Reach(Lesson::HowToMove, 4);
  Tap("5");
  EXPECT_THAT(Table().selectedCards, IsEmpty());
  Tap("5");
  EXPECT_EQ(Table().selectedCards.size(), 1);
}

TEST_F(TutorialTest, TheGuardsLessonsOwnPathCannotBeWalkedAndIsWhatItsTextsSay) {
  Reach(Lesson::Guards, 8);
  // Holding the thief would normally walk the path; here the thief must stay on 9 and the text
  // must remain.
  HoldThief();
  game->Wait(3);
  EXPECT_EQ(Table().cardPlayer->cell(), CellAt(9));
  EXPECT_THAT(Bubbles(), ElementsAre(Translate("tutorial.5.8")));
  EXPECT_EQ(Table().currentStealth, 5);

  GoOnTo(Lesson::Guards, 9);
  EXPECT_EQ(CardAt(4).cardState->selectedValue, 8);
  EXPECT_TRUE(Table().isDead);
}

// The laid board has its one named card in the centre, cell 5. Tapping it alone leaves the step at
// 2, while the taps 9, 6 and 5 that follow bring it to 3.
TEST_F(TutorialTest, APathOfOneCardIsNeverFixed) {
  for (const auto& [lesson, board] :
       {std::pair{Lesson::Sneak, ". . . / . Exit . / . . @"}, std::pair{Lesson::Hide, ". . . / . Hide . / . . @"}}) {
    Reach(lesson, 2);
    LayTable({board});
    game->Wait(1);
    Tap("5");
    EXPECT_EQ(Tutor().tutorialStep, 2);
    Tap("965");
    EXPECT_EQ(Tutor().tutorialStep, 3);
  }
}

TEST_F(TutorialTest, ALessonStartsAgainAfterACaptureOrAStrayMove) {
  // The first mishap puts a guard beside a thief with no stealth; the second scores a path
  // directly, without the hold that would have it checked. Both must bring the lesson back to step
  // 0, from where it can still be finished.
  const std::function<void()> mishaps[] = {
      [] { LayTable({.board = ". . . / . . Guard_ / . Torch @", .stealth = 0}); },
      [&] {
        Tap("52");
        Table().StartRoutine(Table().CoScore());
      },
  };
  for (const auto& mishap : mishaps) {
    Reach(Lesson::Sneak, 2);
    mishap();
    ASSERT_TRUE(game->WaitUntil([] { return Tutor().tutorialStep == 0; }));
    GoOnTo(Lesson::Hide, 0);
  }
}

TEST_F(TutorialTest, PausingWaitsForTheDealAndTurnsNoPage) {
  Reach(Lesson::HowToMove, 2);
  // This tap turns the text of step 2 to that of step 3, and Back comes too early to pause. The
  // later tap falls while the game is paused, so the text of step 3 must still be up at the end.
  Tap("9");
  game->Back();
  game->Step();
  EXPECT_FALSE(Table().isPaused);

  game->PressWhenReady("Pause");
  game->PressWhenReady("ToggleSound");
  Tap("9");
  game->PressWhenReady("Close");
  game->Wait(1);
  EXPECT_THAT(Bubbles(), ElementsAre(Translate("tutorial.0.3")));
}

TEST_F(TutorialTest, TheShadowStepHintTakesThreeTapsAndShowsOnce) {
  const StagedTable cornered{.board = ". . . / . . . / . Guard^ @", .stealth = 0};
  HeistPlayer(*game).Enter();
  LayTable(cornered);
  game->Wait(2);
  EXPECT_EQ(Tutor().activeTutorialArrows.size(), 1);
  // Each tap on 6 turns one page and must not select the card under it, which the empty selection
  // afterwards confirms.
  for (const char* page : {"tutorial.10.2", "tutorial.10.3", "tutorial.10.4"}) {
    EXPECT_THAT(Bubbles(), ElementsAre(Translate(page)));
    Tap("6");
  }
  EXPECT_THAT(Table().selectedCards, IsEmpty());
  EXPECT_THAT(Tutor().activeTutorialArrows, IsEmpty());

  // The same position is laid again to show that the hint stays away and that taps are not held
  // back for it.
  LayTable(cornered);
  game->Wait(2);
  EXPECT_THAT(Bubbles(), IsEmpty());
  EXPECT_TRUE(Table().canTap);
}

// Only a tap goes on from a text: a swipe across the table, or a drag that the text asks for, leaves it to be read.
TEST_F(TutorialTest, ADragDoesNotTurnTheText) {
  Reach(Lesson::HowToMove, 0);
  // Taps must already be accepted, or the drag could leave the text up merely because input was
  // off.
  ASSERT_TRUE(Tutor().canTap);
  ASSERT_THAT(Bubbles(), ElementsAre(Translate("tutorial.0.0")));
  game->Drag(Driver::ScreenPosition(*Table().slots[CellAt(4)]), Driver::ScreenPosition(*Table().slots[CellAt(6)]));
  game->Wait(3);
  EXPECT_THAT(Bubbles(), ElementsAre(Translate("tutorial.0.0")));
  EXPECT_EQ(Tutor().tutorialStep, 0);

  GoOnTo(Lesson::Equipment, 6);
  ASSERT_TRUE(Tutor().canTap);
  ASSERT_THAT(Bubbles(), ElementsAre(Translate("tutorial.6.6")));
  // The position is taken while the card is still in the slot, and serves both drags.
  const Vec2 slot = Driver::ScreenPosition(Table().inventoryCards[0]);
  game->Drag(slot, Driver::ScreenPosition(CardAt(7)));
  game->Wait(3);
  EXPECT_THAT(Bubbles(), ElementsAre(Translate("tutorial.6.6")));
  EXPECT_TRUE(Table().inventoryCards[0]);

  // A tap clears the text, and the very drag that did nothing before now uses up the item and puts
  // the thief on 7.
  game->Tap(Driver::ScreenPosition(*Table().slots[CellAt(5)]));
  game->Wait(1);
  game->Drag(slot, Driver::ScreenPosition(CardAt(7)));
  game->Wait(3);
  EXPECT_THAT(Bubbles(), IsEmpty());
  EXPECT_TRUE(CardAt(7).IsThief());
  EXPECT_FALSE(Table().inventoryCards[0]);
}

}  // namespace
}  // namespace bw
