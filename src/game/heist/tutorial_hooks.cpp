// Where the board asks the tutorial what is allowed, and tells it what the player has done.
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

using Lesson = TutorialController::TutorialLesson;

constexpr int kStealthToLeaveWith = 5;
constexpr int kGoldToLeaveWith = 6;

// The step at which the player builds the lesson's path. At the next one the path is fixed and waits for the move.
std::optional<int> PathStep(Lesson lesson) {
  switch (lesson) {
    case Lesson::Sneak:
    case Lesson::Hide: return 2;
    case Lesson::HowToMove:
    case Lesson::multiplier:
    case Lesson::Light:
    case Lesson::Gold: return 5;
    case Lesson::Equipment: return 7;
    case Lesson::Chest: return 8;
    case Lesson::Guards: return 12;
    default: return std::nullopt;
  }
}

bool IsBuildingPath() { return PathStep(Tutor().tutorialLesson) == Tutor().tutorialStep; }
bool IsWaitingForMove() { return PathStep(Tutor().tutorialLesson) == Tutor().tutorialStep - 1; }

// These lessons move their step on by themselves, in their script or at a tap.
bool KeepsItsStep(Lesson lesson) {
  return lesson == Lesson::HowToMove || lesson == Lesson::multiplier || lesson == Lesson::Light;
}

void RunNextStep() {
  if (!KeepsItsStep(Tutor().tutorialLesson)) ++Tutor().tutorialStep;
  // The running preview still reopens the board: the long press needs it.
  Table().canTap = false;
  Tutor().StartRoutine(Tutor().CoNextTutorialStep());
}

void ShowHint(Lesson lesson, int step) {
  Tutor().DisplayTutorialBubble(Table().SlotPosition({1, 1}), lesson, step, true);
}

}  // namespace

bool InteractionController::CheckIfBlockedByTutorial(bool scoreInput) const {
  if (CurrentGameMode() != GameMode::Tutorial) return false;
  if (!scoreInput) return IsWaitingForMove();
  const int step = Tutor().tutorialStep;
  switch (Tutor().tutorialLesson) {
    case Lesson::HowToMove: return IsBuildingPath() && !Table().PathEnd().Is(CardType::Exit);
    case Lesson::multiplier: return step == 4 || IsBuildingPath();
    // Its script lays a path of its own before the player may.
    case Lesson::Guards: return step <= PathStep(Lesson::Guards);
    default: return IsBuildingPath();
  }
}

void InteractionController::ConfirmTutorialMove() {
  const Lesson lesson = Tutor().tutorialLesson;
  if (CheckIfBlockedByTutorial(true)) {
    // While a step's text is up the path cannot be mended, and the hint would take that text away unread.
    if (!Tutor().tapBlocked) ShowHint(Lesson::all, lesson == Lesson::Hide ? 1 : 0);
    return;
  }
  StartRoutine(Table().CoScore());
  if (lesson == Lesson::multiplier && IsWaitingForMove()) Tutor().RemoveTutorialBubbles();
  if (lesson == Lesson::HowToMove && IsBuildingPath()) {
    Tutor().RemoveTutorialBubbles();
    ++Tutor().tutorialStep;
  }
}

void CardSelectionController::AdvanceTutorial(const Card& joined) {
  const Lesson lesson = Tutor().tutorialLesson;
  if (!IsBuildingPath() || !joined.Is(lesson == Lesson::Hide ? CardType::Hide : CardType::Exit)) return;
  if (lesson == Lesson::Sneak && Table().currentStealth < kStealthToLeaveWith) return ShowHint(lesson, 3);
  if (lesson == Lesson::Gold && Table().previewUIController->currentGold < kGoldToLeaveWith) return ShowHint(lesson, 5);
  if (!CheckIfTutorialCanAdvance()) return;
  RunNextStep();
}

// A path is fixed from here on, so it must be one that can be walked.
bool CardSelectionController::CheckIfTutorialCanAdvance() const {
  const auto& path = Table().selectedCards;
  if (path.size() < 2 || Table().isDead) return false;
  return Tutor().tutorialLesson != Lesson::Chest ||
         std::ranges::any_of(path, [](const Card* card) { return card->cardState->canPickup; });
}

void GameController::ContinueTutorial(bool isExit) {
  if (CheckIfTutorialCanAdvance(isExit)) {
    RunNextStep();
  } else {
    tutorialController->RestartLesson();
  }
}

// Every lesson ends at the exit, but for the one about hiding.
bool GameController::CheckIfTutorialCanAdvance(bool isExit) const {
  return IsWaitingForMove() && isExit != (tutorialController->tutorialLesson == Lesson::Hide);
}

}  // namespace bw
