/*
 * Lays out the list of lessons, restores its scroll position and leads out of the scene. Start
 * sizes the scroll area, spawns the rows and then sets the offset. Both ways out, the back button
 * and a row's Play, go through Leave, which stores the position for the next Start.
 */
#include "game/presentation/tutorial/lessons_controller.h"

#include "engine/core/pool.h"
#include "engine/platform/preference_store.h"
#include "game/frontend/menu_music.h"
#include "game/presentation/tutorial/lesson_item_controller.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

using Lesson = TutorialController::TutorialLesson;

constexpr int kLessonCount = static_cast<int>(Lesson::all);
// The rows' extent has the first one's long ropes in it, most of which are never on screen.
constexpr float kRowsExtent =
    LessonItemController::kLongRope + kLessonCount * LessonsController::kRowPitch + LessonItemController::kSize.y;
// Eleven rows have ten gaps between them, so the extent is 3000 + 10 * 550 + 400 = 8900 and the
// length 6940.
constexpr float kContentLength = kRowsExtent + 40 - 2000;

}  // namespace

// The lengths have to be set before the stored offset is held against MaxOffset.
void LessonsController::Start() {
  LoadManager::Instance->HideLoadOverlay();
  backButton->Bind("Back", *this, &LessonsController::Back);
  FitToScreen();
  AddRows();
  menu_music::PlayTheme();
  menu_music::PlayAmbience(1);
  // The stored position may be from another screen.
  scrollUI->SetOffset(std::clamp(Prefs().GetFloat(pref::kLessonsPosition), 0.0f, scrollUI->MaxOffset()));
}

void LessonsController::FitToScreen() {
  const float length = UIUtility::GetScreenHeight();
  scrollUI->visibleLength = length;
  scrollUI->contentLength = kContentLength;
  BoxCollider& collider = *scrollUI->Get<BoxCollider>();
  collider.size.y = length + UIUtility::GetScreenOffset();
  // Hangs the collider from the window's top edge: a height of 2100 gives a centre of -1050.
  collider.center.y = -collider.size.y / 2;
}

void LessonsController::AddRows() {
  // Starts at -1, the whole tutorial, hence the id + 1: that row is at y -500, the first lesson at
  // -1050 and the tenth at -6000.
  for (int id = LessonItemController::kWholeTutorial; id < kLessonCount; ++id) {
    auto& row = Get<Pool>()->Spawn<LessonItemController>("LessonItem", scrollContent);
    row.gameObject().localPosition = {kFirstRow.x, kFirstRow.y - kRowPitch * (id + 1), 0};
    row.lessonsController = this;
    row.Setup(id == LessonItemController::kWholeTutorial ? Lesson::all : static_cast<Lesson>(id), id);
  }
}

void LessonsController::Back() {
  RememberMainScreen(MainScreen::Map);
  Leave(scene::kMain);
}

void LessonsController::Leave(const char* sceneToLoad) {
  Prefs().SetFloat(pref::kLessonsPosition, scrollContent->localPosition.y);
  // Also saves the lesson that LessonItemController::Play has just set, so Play has to set it
  // before it leaves.
  Prefs().Save();
  UIUtility::ToggleButtons(false);
  LoadManager::Instance->ChangeScene(sceneToLoad);
}

}  // namespace bw
