/*
 * Turns the short commands of the lesson scripts into calls on the tutorial controller and the
 * game table. Some are routines that a step awaits to the end; others start a routine and return
 * at once, so the script has to leave time with Wait before it builds on the result. The current
 * lesson and step are kept by Tutor(), the cards and the path by Table().
 */
#include "game/presentation/tutorial/stage_directions.h"

#include "game/heist/game_controller.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/shell/ui_utility.h"

namespace bw::stage {
namespace {

int LessonNumber() { return static_cast<int>(Tutor().tutorialLesson); }
// The cell has to hold a card; the lessons name cells they have dealt to before.
Card& CardIn(Cell cell) { return *Ref(Table().cards[cell]); }

}  // namespace

// The tall shape is tested first, whatever the height. A height that is neither the short nor the
// tablet one counts as a phone.
float ByScreen::Here() const {
  if (UIUtility::IsTallScreen()) return tall;
  switch (UIUtility::GetScreenHeight()) {
    case UIUtility::kShortHeight: return squat;
    case UIUtility::kTabletHeight: return tablet;
    default: return phone;
  }
}

Routine Wait(float seconds) {
  co_await Seconds{seconds};
  co_await Until{[] { return !Table().isPaused; }};
}

void AwaitTap(TutorialController::Cue cue) { Tutor().AwaitTap(cue); }

void Say(Cell place) { Tutor().DisplayTutorialBubble(Table().SlotPosition(place)); }

Routine Explain(Cell place, TutorialController::Cue cue) {
  RemoveArrows();
  Say(place);
  // A tap is not awaited until the bubble has stood for this long.
  co_await Wait(0.3f);
  AwaitTap(cue);
}

void PointAtBoard(Vec2 tip) { Tutor().DisplayTutorialArrow(tip, true, 0); }
void PointAt(float x, ByScreen y, float rotation) { Tutor().DisplayTutorialArrow({x, y.Here()}, false, rotation); }
// Returns while the arrows may still be going, so the steps wait before they point at something
// new.
void RemoveArrows() { Tutor().StartRoutine(Tutor().CoRemoveAllTutorialArrows()); }

Routine ClearTable() { return Tutor().CoClearTable(); }
void DealThief() { Deal(CardType::Player, 0, {2, 2}); }
void Deal(CardType type, int value, Cell cell) { Tutor().DealCardAtPosition(type, value, cell); }
void DealEquipment(CardType type, int value) { Tutor().DealEquipmentToSlot(type, value); }
// Does not wait for the deal; the callers allow it one or two seconds.
void DealRoom() { Tutor().StartRoutine(Tutor().CoDealTutorialCards(Tutor().GetCardsForTutorial(LessonNumber()))); }

// The clearing is awaited, so the thief comes to an empty table. He is dealt before the room,
// which then leaves his cell alone.
Routine NewRoom() {
  co_await ClearTable();
  DealThief();
  co_await Wait(1);
  DealRoom();
  co_await Wait(1);
}

void SetStealth(int stealth) {
  // Both values are set, and the display is then refreshed by hand to show them.
  Table().stealth = Table().currentStealth = stealth;
  Table().cardPlayer->cardPlayerUI->UpdatePlayerUI(0);
}

void GrowChest(Cell cell) { Table().GrowChest(CardIn(cell), {.strength = 1.2f, .randomness = 90}); }

void Evaluate() { Table().StartRoutine(Table().CoUpdateCardStates(false)); }
void Preview() { Table().previewUIController->Refresh(); }

void AddToPath(Cell cell) {
  Table().StartRoutine(Table().cardSelectionController->CoCheckPreviewForCard(CardIn(cell)));
}

void TakeBackLastCard() { Table().StartRoutine(Table().cardSelectionController->CoDeselectCard(Table().PathEnd())); }

// The two flags have opposite senses and change together here and in CloseBoard.
void OpenBoard() {
  Table().canTap = true;
  Tutor().tapBlocked = false;
}

void CloseBoard() {
  Table().canTap = false;
  Tutor().tapBlocked = true;
}

// Closes the board before the change, so the new lesson starts with taps on it blocked. The
// lessons follow each other by number: from 4, Light, to 5, Guards.
void NextLesson() {
  CloseBoard();
  Tutor().StartTutorialLesson(static_cast<TutorialController::TutorialLesson>(LessonNumber() + 1));
}

Routine EndLesson() {
  co_await Wait(1);
  NextLesson();
}

}  // namespace bw::stage
