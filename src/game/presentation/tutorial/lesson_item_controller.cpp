/*
 * Fills one row of the lessons list and starts what the row stands for. Setup takes the lesson to
 * show and the row's id; Play passes the choice on through two preferences, then lets
 * LessonsController::Leave save them and change the scene.
 */
#include "game/presentation/tutorial/lesson_item_controller.h"

#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/frontend/menu_music.h"
#include "game/presentation/tutorial/lessons_controller.h"
#include "game/shell/game_mode.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

using Lesson = TutorialController::TutorialLesson;

struct Illustration {
  const char* backCard;
  const char* frontCard;
  const char* figure = "";
};

// By lesson, and last for the whole tutorial.
constexpr Illustration kIllustrations[] = {
    {"cardHallwayShadow", "cardExitShadow"},
    {"cardHallwayShadow", "lessonMultiplier"},
    {"cardHallwayShadow", "cardSneakShadow"},
    {"cardHallwayShadow", "cardHideShadow"},
    {"cardHallwayLight", "cardTorchLight", "static_Torch_light"},
    {"cardHallwayShadow", "cardTorchLight", "static_Guard_light"},
    {"Cloak", "RopeArrow"},
    {"cardTreasureShadow", "cardTreasureLight"},
    {"cardExitShadow", "cardChestLight0"},
    {"cardDoorLight", "cardTorchShadow", "static_Owl_shadow"},
    {"cardChestLight0", "thiefPortrait0"},
};

}  // namespace

void LessonItemController::Setup(Lesson lesson, int id) {
  lessonText->SetText(TutorialController::Title(lesson));
  lessonButtonText->SetText(Translate("button.play"));
  lessonButton->Bind("Play", *this, &LessonItemController::Play);
  completeTutorial = id == kWholeTutorial;
  // The whole tutorial starts from the first lesson, while its picture is still looked up by
  // Lesson::all, the last entry of the table.
  currentLesson = completeTutorial ? Lesson::HowToMove : lesson;
  const Illustration& picture = kIllustrations[static_cast<int>(lesson)];
  backCard->SetSprite(picture.backCard);
  frontCard->SetSprite(picture.frontCard);
  figure->SetSprite(picture.figure);
  if (lesson != Lesson::all) return;
  for (TiledSprite* rope : {ropeL, ropeR}) {
    // The rope is turned upright, so dimensions.x is its height, and it grows from its centre.
    // From 180 to 3000 the centre moves up by 1410, which keeps the lower end on the slate.
    rope->gameObject().localPosition.y += (kLongRope - rope->dimensions.x) / 2;
    rope->dimensions.x = kLongRope;
  }
}

void LessonItemController::Play() {
  SetGameMode(GameMode::Tutorial);
  Prefs().SetInt(pref::kCurrentLesson, static_cast<int>(currentLesson));
  // Tells the whole tutorial from the first lesson played alone, as both store HowToMove.
  Prefs().SetBool(pref::kIsLesson, !completeTutorial);
  menu_music::StopTheme();
  lessonsController->Leave(scene::kGame);
}

}  // namespace bw
