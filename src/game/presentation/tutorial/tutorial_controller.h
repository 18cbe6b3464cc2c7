#pragma once

#include <vector>

#include "engine/input/gesture_listener.h"

namespace bw {

class Sprite;
class TextBubble;

// Runs the scripted lessons on the real board; in every other heist it only shows the one-time shadow-step hint. The
// board's side of the dialogue is heist/tutorial_hooks.cpp.
class TutorialController : public Component {
 public:
  // `all` is never played: it numbers the hints.
  enum class TutorialLesson { HowToMove, multiplier, Sneak, Hide, Light, Guards, Equipment, Gold, Chest, Final, all };

  TutorialLesson tutorialLesson = TutorialLesson::HowToMove;
  int tutorialStep = 0;
  // A tap anywhere advances the text.
  bool canTap = false;
  // The board refuses taps and drags.
  bool tapBlocked = false;
  bool miniTutorialActive = false;

  void Setup();
  // Clears the table and begins the lesson again, after a move or a capture that its script did not expect.
  void RestartLesson();
  Routine CoNextTutorialStep();
  // Called by the board's input once it has had the tap itself, so that a tap which opens the board picks no card.
  void OnTap(const Gesture& gesture);

  void ShowMiniTut();

  void DisplayTutorialBubble(Vec3 bubblePos, TutorialLesson lesson, int step, bool removeAfterTime);
  void RemoveTutorialBubbles();
  void DisplayTutorialArrow(Vec3 pos);
  Routine CoRemoveAllTutorialArrows();

 private:
  Routine CoRestartLesson();
  void ShowMiniTutPage(int page);
  Routine CoDelayedRemoveBubble();

  std::vector<Ref<TextBubble>> activeTutorialBubbles_;
  std::vector<Ref<Sprite>> activeTutorialArrows_;
  int miniTutorialLesson_ = 0;
  // The row in whose middle the hint's bubbles stand.
  int tutBoxY_ = 1;
};

}  // namespace bw
