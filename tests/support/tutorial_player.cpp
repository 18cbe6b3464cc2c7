/*
 * Plays the tutorial as a loop of waiting for a cue and answering it with one gesture. Each
 * gesture is worked out afresh from the table and the tutorial's present state, and no progress is
 * kept between them, so play can begin in the middle of a lesson. Act relies on AwaitCue having
 * returned true, since it uses the table and the tutor unchecked.
 */
#include "support/tutorial_player.h"

#include <fmt/format.h>

#include "engine/core/scenes.h"
#include "game/heist/interaction_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/scene_names.h"
#include "support/heist_player.h"
#include "support/menu_player.h"

namespace bw {
namespace {

// By lesson, in cell numbers. The rope arrow's path starts from the cell that it swaps the thief to.
constexpr std::string_view kSolutions[] = {"51", "87421", "6321", "51", "62147", "6321", "41", "8741", "6321"};
// Counted from 1, like the digits of the solutions.
constexpr int kRopeTarget = 7;
constexpr int kMostGestures = 1000;

bool IsAtTable() { return GameController::Instance && CurrentGameMode() == GameMode::Tutorial; }

// While one scene gives way to the next, neither this nor WaitsForPlayer holds, and the wait
// simply goes on.
bool HasLeft() {
  if (!GameController::Instance) return scenes::ActiveName() == scene::kLessons;
  return CurrentGameMode() != GameMode::Tutorial && Table().TakesInput();
}

bool WaitsForPlayer() {
  if (!IsAtTable() || Table().isPaused) return false;
  if (Tutor().canTap) return true;
  // At this one step the table takes the player's input although the tutorial still reports taps
  // as blocked.
  const bool isAtFirstExit =
      Tutor().tutorialLesson == TutorialController::TutorialLesson::HowToMove && Tutor().tutorialStep == 5;
  return Table().canTap && (!Tutor().tapBlocked || isAtFirstExit);
}

std::string Whereabouts() {
  if (!IsAtTable()) return "outside the lessons";
  return fmt::format("in lesson {}, step {}", static_cast<int>(Tutor().tutorialLesson), Tutor().tutorialStep);
}

}  // namespace

void TutorialPlayer::BeginAsNewcomer() {
  if (!game_.isStarted()) game_.Start();
  MenuPlayer(game_).PressOnMainMenu(MainScreen::Map, "Tutorial");
  game_.WaitForScene(scene::kGame);
}

void TutorialPlayer::PlayToEnd() {
  // The condition is never met, so only the end of the tutorial stops the loop.
  PlayUntil([] { return false; });
}

void TutorialPlayer::PlayUntil(const std::function<bool()>& isThere) {
  game_.WaitForScene(scene::kGame);
  // The cue comes first, so isThere is asked only while the tutorial waits at the table. The loop
  // also ends quietly if the tutorial is over before the condition holds.
  for (int gestures = 0; AwaitCue() && !isThere(); ++gestures) {
    if (gestures == kMostGestures) throw std::runtime_error("the tutorial goes round in circles " + Whereabouts());
    Act();
  }
}

bool TutorialPlayer::AwaitCue() {
  if (!game_.WaitUntil([] { return HasLeft() || WaitsForPlayer(); }, 60)) {
    throw std::runtime_error("the tutorial hangs " + Whereabouts());
  }
  return !HasLeft();
}

void TutorialPlayer::Act() {
  if (Tutor().canTap) return game_.Tap(Driver::ScreenPosition(*Table().slots[CellAt(5)]));
  const bool mayMove =
      Table().selectedCards.size() > 1 && !Table().interactionController->CheckIfBlockedByTutorial(true);
  // Holding the thief walks the path once the tutorial allows it; until then the path is laid
  // further.
  mayMove ? game_.Hold(Driver::ScreenPosition(Table().cardPlayer)) : LayPath();
}

void TutorialPlayer::LayPath() {
  const std::string_view solution = kSolutions[static_cast<int>(Tutor().tutorialLesson)];
  std::string laid;
  for (const Card* card : Table().selectedCards) laid += std::to_string(card->cell().Index() + 1);

  const Card* ropeArrow = Table().inventoryCards[0];
  // With "6321" as the solution and "63" laid, the next tap goes to cell 2. A path that has
  // strayed, such as "62", gets a tap on the thief instead.
  if (!solution.starts_with(laid)) {
    game_.Tap(Driver::ScreenPosition(Table().cardPlayer));
  } else if (ropeArrow) {
    game_.Drag(Driver::ScreenPosition(*ropeArrow), Driver::ScreenPosition(CardAt(kRopeTarget)));
  } else {
    game_.Tap(Driver::ScreenPosition(CardAt(solution.at(laid.size()) - '0')));
  }
}

}  // namespace bw
