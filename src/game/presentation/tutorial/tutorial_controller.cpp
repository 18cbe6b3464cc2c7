// From lesson to lesson, and from tap to tap.
#include "game/presentation/tutorial/tutorial_controller.h"

#include <fmt/format.h>

#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/heist/game_controller.h"
#include "game/heist/heist_music.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/lesson_script.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/game_mode.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

// The theme is stopped before the scene change is asked for, while this scene still runs.
void ReturnToLessons() {
  heist_music::StopTheme(1);
  LoadManager::Instance->ChangeScene(scene::kLessons);
}

void StartFirstHeist() {
  // Mode, loadout and heist ID are set before the table is dressed and restarted, so that whatever
  // this work reads of them belongs to the first heist and not to the lesson.
  SetGameMode(GameMode::Normal);
  Prefs().SetString(pref::kSelectedEquipmentCards, kFirstLoadout);
  Prefs().Save();
  HeistDataManager::Instance->currentHeistID = 0;
  Table().uiController->tutorialText->SetText("");
  Table().uiController->DressTable();
  Table().Restart(true);
}

}  // namespace

std::string TutorialController::Title(TutorialLesson lesson) {
  return Translate(fmt::format("lesson.{}", static_cast<int>(lesson)));
}

void TutorialController::Setup() {
  tapBlocked = true;
  // CoNextTutorialStep indexes its ten scripts with this number through at(), which throws out of
  // range. The clamp keeps it within 0 to 9, so a stored 12 begins Final.
  const int lesson = std::clamp(Prefs().GetInt(pref::kCurrentLesson), 0, static_cast<int>(TutorialLesson::Final));
  BeginLesson(static_cast<TutorialLesson>(lesson));
}

void TutorialController::StartTutorialLesson(TutorialLesson nextLesson) {
  Prefs().GetBool(pref::kIsLesson) ? ReturnToLessons() : BeginLesson(nextLesson);
}

void TutorialController::BeginLesson(TutorialLesson lesson) {
  // Lesson and step must be set before the routine starts, since it picks its script by them.
  tutorialLesson = lesson;
  tutorialStep = 0;
  Table().cardSelectionController->multiplierList.clear();
  Table().uiController->tutorialText->SetText(Title(lesson));
  StartRoutine(CoNextTutorialStep());
}

Routine TutorialController::CoNextTutorialStep() {
  using namespace lesson_script;
  constexpr std::array kLessons{HowToMove, Multiplier, Sneak, Hide, Light, Guards, Equipment, Gold, Chest, Final};
  co_await Until{[] { return !Table().isPaused; }};
  // The table must keep the order of TutorialLesson: Light is 4 and so runs the fifth entry.
  co_await kLessons.at(static_cast<size_t>(tutorialLesson))(tutorialStep);
}

void TutorialController::RestartLesson() {
  // The running script goes first, or it would carry on beside the restarted one.
  StopAllRoutines();
  StartRoutine(CoRestartLesson());
}

Routine TutorialController::CoRestartLesson() {
  canTap = false;
  tapBlocked = true;
  RemoveTutorialBubbles();
  StartRoutine(CoRemoveAllTutorialArrows());
  co_await CoClearTable();
  BeginLesson(tutorialLesson);
}

Routine TutorialController::CoClearTable() {
  // Lowered before the restart, so that the wait below cannot be met by a flag left over from an
  // earlier one.
  Table().tutorialRestartDone = false;
  Table().Restart(true);
  co_await Until{[] { return Table().tutorialRestartDone && !Table().isPaused; }};
}

void TutorialController::EndTutorial() {
  tapBlocked = false;
  Prefs().GetBool(pref::kFirstGameDone) ? ReturnToLessons() : StartFirstHeist();
}

void TutorialController::AwaitTap(Cue cue) {
  canTap = true;
  afterTap_ = cue;
}

void TutorialController::OnTap(const Gesture& gesture) {
  // The hint has its own pages and takes the tap before canTap and the lesson's step are looked
  // at.
  if (miniTutorialActive) return TurnMiniTutPage();
  const bool isOnButton = gesture.selection && gesture.selection->Get<Button>();
  if (!canTap || isOnButton || Table().isPaused) return;

  // Lowered at once, so a second tap cannot raise the step again before the script calls AwaitTap.
  canTap = Table().canTap = false;
  tapBlocked = true;
  RemoveTutorialBubbles();
  ++tutorialStep;
  // The cue finds the step already raised. It stays set until the next AwaitTap replaces it, with
  // null if that call names none.
  if (afterTap_) return afterTap_();
  StartRoutine(CoNextTutorialStep());
}

TutorialController& Tutor() { return *Table().tutorialController; }

}  // namespace bw
