// The first five lessons, in which nobody can catch the thief.
#include "game/heist/game_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/tutorial/lesson_script.h"
#include "game/presentation/tutorial/stage_directions.h"

namespace bw::lesson_script {
namespace {

using namespace stage;

// Arrow tips for step 2 of Multiplier. A lower y is further down from the screen's top edge.
constexpr Vec2 kPathIcons[] = {{-483, -1404}, {-483, -900}, {-143, -409}, {204, -409}};

void OpenWithPreview() {
  OpenBoard();
  Preview();
}

void OpenAndEvaluate() {
  OpenBoard();
  Evaluate();
}

}  // namespace

// Step 0 has no case and is a plain Explain. Steps 1 to 3 build the table piece by piece: the
// thief, the exit, then the rest, which DealRoom puts into the cells still free.
Routine HowToMove(int step) {
  switch (step) {
    case 1:
      DealThief();
      co_await Wait(1);
      Say();
      co_await Wait(1);
      PointAtBoard(kThiefStealth);
      PointAtBoard(kThiefGold);
      AwaitTap();
      break;
    case 2:
      RemoveArrows();
      Deal(CardType::Exit, 0, {0, 0});
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 3:
      DealRoom();
      co_await Wait(2);
      Say();
      AwaitTap();
      break;
    // The tap opens the board for the player. The next step then comes from the path and not from
    // a tap.
    case 4: co_await Explain(kCenter, OpenWithPreview); break;
    case 5:  // The path has reached the exit. Its preview reopens the board for the long press.
      CloseBoard();
      co_await Wait(0.3f);
      Say();
      break;
    case 6:  // The thief has left.
      CloseBoard();
      co_await Wait(0.3f);
      Say();
      AwaitTap(NextLesson);
      break;
    default: co_await Explain();
  }
}

Routine Multiplier(int step) {
  switch (step) {
    case 0:
      co_await NewRoom();
      Say();
      AwaitTap();
      break;
    case 2:
      // NewRoom has not worked out light and sight, so that is done first. Evaluate returns before
      // its routine is through, and the half second gives it time before the arrows appear.
      Evaluate();
      co_await Wait(0.5f);
      for (const Vec2 icon : kPathIcons) PointAtBoard(icon);
      co_await Wait(1.5f);
      Say();
      AwaitTap();
      break;
    case 3:
      RemoveArrows();
      co_await Wait(1.2f);
      Say();
      // This arrow does not move with the board, so its height is given for each screen shape.
      // Explain takes it down in step 4.
      PointAt(-57, {.squat = -66, .tablet = -66, .phone = -66, .tall = -260});
      AwaitTap();
      break;
    case 4: co_await Explain(kCenter, OpenWithPreview); break;
    case 5:  // The path has reached the exit.
      Table().canTap = Tutor().tapBlocked = true;
      co_await Wait(0.3f);
      Say();
      AwaitTap([] {
        OpenWithPreview();
        Say();
      });
      break;
    case 6:  // The thief has left.
      CloseBoard();
      co_await Wait(0.3f);
      NextLesson();
      break;
    default: co_await Explain();
  }
}

// Unlike in HowToMove, a step without a case shows nothing here, so step 2 passes without a
// bubble.
Routine Sneak(int step) {
  switch (step) {
    case 0:
      co_await NewRoom();
      Say();
      co_await Wait(1);
      PointAtBoard({291, -533});
      AwaitTap();
      break;
    case 1: co_await Explain(kCenter, OpenAndEvaluate); break;
    case 3: OpenBoard(); break;
    case 4: NextLesson(); break;
    default: break;
  }
}

Routine Hide(int step) {
  switch (step) {
    case 0:
      co_await NewRoom();
      Say();
      co_await Wait(1);
      PointAtBoard({-416, -554});
      // Fixes the thief's stealth at 3, so that the lesson does not depend on what the one before
      // has left.
      SetStealth(3);
      AwaitTap();
      break;
    case 1: co_await Explain(); break;
    // No bubble of its own: the text came in step 1, and the tap there leads to the open board.
    case 2: OpenAndEvaluate(); break;
    case 3:
      OpenBoard();
      Table().previewUIController->RemoveAllPreviewHighlights();
      break;
    case 4: co_await EndLesson(); break;
    default: break;
  }
}

Routine Light(int step) {
  switch (step) {
    case 0:
      co_await NewRoom();
      Say();
      AwaitTap();
      break;
    case 3:
      co_await Wait(1);
      // The room keeps the look it was dealt with through steps 1 and 2 and is worked out here,
      // just before the bubble.
      Evaluate();
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 4: co_await Explain(kCenter, OpenBoard); break;
    case 5:  // The path has reached the exit, and there is nothing to add.
      OpenBoard();
      // This step has neither bubble nor tap, so the counter is raised by hand.
      ++Tutor().tutorialStep;
      break;
    case 6: co_await EndLesson(); break;
    default: co_await Explain();
  }
}

}  // namespace bw::lesson_script
