#include "engine/platform/terms.h"
#include "game/heist/game_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/main_screen.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/tutorial_player.h"

namespace bw {
namespace {

class LessonsSceneTest : public GameTest {
 protected:
  // Scrolled so that the row is the first on screen; row 0 is the whole tutorial.
  void OpenAtRow(int row) {
    if (!game->isStarted()) game->Start();
    Prefs().SetBool(pref::kFirstGameDone, true);
    Prefs().SetFloat(pref::kLessonsPosition, 550.0f * row + 200);
    game->GoToScene(scene::kLessons);
  }

  // Answers the lessons that came up before the list returned.
  std::vector<int> Play(int button) {
    game->PressWhenReady("Play", button);
    std::vector<int> lessons;
    TutorialPlayer(*game).PlayUntil([&] {
      const int lesson = static_cast<int>(Table().tutorialController->tutorialLesson);
      if (lessons.empty() || lessons.back() != lesson) lessons.push_back(lesson);
      return false;
    });
    game->WaitForScene(scene::kLessons);
    return lessons;
  }
};

TEST_F(LessonsSceneTest, EachRowPlaysItsLessonAloneAndTheFirstPlaysThemAll) {
  for (int lesson = 0; lesson < 10; ++lesson) {
    // The list cannot bring its last rows to the top.
    const int topRow = std::min(lesson + 1, 7);
    OpenAtRow(topRow);
    // The list leaves whichever heist was played last as the current one.
    HeistDataManager::Instance->currentHeistID = lesson % 2 ? kDailyHeistID : kContractHeistID;
    EXPECT_THAT(Play(lesson + 1 - topRow), testing::ElementsAre(lesson));
  }
  OpenAtRow(0);
  EXPECT_THAT(Play(0), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(LessonsSceneTest, ScrollsToTheLastLessonAndRemembersWhereItWasLeft) {
  for (const auto& [width, height] : kScreenSizes) {
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    game->GoToScene(scene::kLessons);
    EXPECT_THAT(Driver::Texts(), testing::Contains(Translate("lesson.10")));
    for (int swipe = 0; swipe < 6; ++swipe) game->Drag({width / 2, height * 0.9}, {width / 2, height * 0.2});
    game->Wait(3);
    const float buttonY = Driver::FindButton("Play")->position.y;

    game->Press("Back");
    game->WaitForScene(scene::kMain);
    EXPECT_EQ(RememberedMainScreen(MainScreen::Start), MainScreen::Map);
    game->Relaunch(Driver::Exit::Killed);
    game->GoToScene(scene::kLessons);
    EXPECT_THAT(Driver::Texts(), testing::Contains(Translate("lesson.9")));
    EXPECT_NEAR(Driver::FindButton("Play")->position.y, buttonY, 1);
  }
}

}  // namespace
}  // namespace bw
