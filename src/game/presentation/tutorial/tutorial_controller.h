#pragma once

#include <string>
#include <vector>

#include "engine/input/gesture_listener.h"
#include "game/heist/cards/card_string.h"
#include "game/heist/grid.h"
#include "game/presentation/tutorial/tutorial_list.h"

namespace bw {

class Card;
class Sprite;
class TextBubble;

// Runs the scripted lessons on the real board; in every other heist it only shows the one-time shadow-step hint. The
// lessons are in lesson_script.h, and the board's side of the dialogue is heist/tutorial_hooks.cpp.
class TutorialController : public Component {
 public:
  // `all` is never played: it numbers the hints, and names the whole tutorial.
  enum class TutorialLesson { HowToMove, multiplier, Sneak, Hide, Light, Guards, Equipment, Gold, Chest, Final, all };
  using Cue = void (*)();

  TutorialLesson tutorialLesson = TutorialLesson::HowToMove;
  int tutorialStep = 0;
  // A tap anywhere advances the text.
  bool canTap = false;
  // The board refuses taps and drags.
  bool tapBlocked = false;
  bool miniTutorialActive = false;

  std::vector<Ref<TextBubble>> activeTutorialBubbles;
  std::vector<Ref<Sprite>> activeTutorialArrows;

  static std::string Title(TutorialLesson lesson);

  void Setup();
  // A lesson that was chosen by itself leads back to the list of lessons instead.
  void StartTutorialLesson(TutorialLesson nextLesson);
  // Clears the table and begins the lesson again, after a move or a capture that its script did not expect.
  void RestartLesson();
  // A newcomer's first heist follows on the same table.
  void EndTutorial();
  // Runs the step that tutorialLesson and tutorialStep name.
  Routine CoNextTutorialStep();
  Routine CoClearTable();

  // The next tap raises the step and runs it or, given a cue, that in its place.
  void AwaitTap(Cue cue = nullptr);
  // Called by the board's input once it has had the tap itself, so that a tap which opens the board picks no card.
  void OnTap(const Gesture& gesture);

  void ShowMiniTut();

  // With the text of the current step.
  void DisplayTutorialBubble(Vec3 bubblePos);
  void DisplayTutorialBubble(Vec3 bubblePos, TutorialLesson lesson, int step, bool removeAfterTime);
  void RemoveTutorialBubbles();
  // Points down at a place in the world.
  void DisplayTutorialArrow(Vec3 pos);
  // Unturned, it points right. `pos` counts from the table's anchor; with `hasOffset` it follows the board's place.
  void DisplayTutorialArrow(Vec2 pos, bool hasOffset, float rotation);
  Routine CoRemoveAllTutorialArrows();

  std::vector<CardString> GetCardsForTutorial(int ID) const;
  // Fills the free cells.
  Routine CoDealTutorialCards(std::vector<CardString> cardsToDeal);
  void DealCardAtPosition(CardType type, int value, Cell cell);
  void DealEquipmentToSlot(CardType type, int value);

 private:
  void Start() override;
  void BeginLesson(TutorialLesson lesson);
  Routine CoRestartLesson();
  void TurnMiniTutPage();
  void ShowMiniTutPage(int page);
  Routine CoDelayedRemoveBubble();
  Sprite& SpawnArrow(float rotation);

  TutorialList tutorialList_;
  Cue afterTap_ = nullptr;
  int miniTutorialLesson_ = 0;
  // The row in whose middle the hint's bubbles stand.
  int tutBoxY_ = 1;
};

// The one at the table.
TutorialController& Tutor();

}  // namespace bw
