#pragma once

#include "game/presentation/tutorial/tutorial_controller.h"

namespace bw {

class Button;
class LessonsController;
class Text;
class TiledSprite;

// One row of the list of lessons: a slate that hangs from the one above it.
class LessonItemController : public Component {
 public:
  // From the ropes' ends to the slate's lower edge.
  static constexpr Vec2 kSize{920, 400};
  static constexpr float kLongRope = 3000;
  static constexpr int kWholeTutorial = -1;

  Ref<Text> lessonText, lessonButtonText;
  Ref<Button> lessonButton;
  Ref<TiledSprite> ropeL, ropeR;
  // What the lesson is about. The figure stands on the front card.
  Ref<Sprite> backCard, frontCard, figure;
  Ref<LessonsController> lessonsController;

  TutorialController::TutorialLesson currentLesson = TutorialController::TutorialLesson::HowToMove;
  bool completeTutorial = false;

  void Setup(TutorialController::TutorialLesson lesson, int id);

 private:
  void Play();
};

void BuildLessonItem(GameObject& root);

}  // namespace bw
