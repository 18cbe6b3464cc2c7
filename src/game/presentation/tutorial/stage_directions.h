#pragma once

#include "engine/core/routine.h"
#include "game/heist/cards/card_type.h"
#include "game/heist/grid.h"
#include "game/presentation/tutorial/tutorial_controller.h"

// The words in which the lessons are written.
namespace bw::stage {

// Where a bubble stands.
inline constexpr Cell kTop{1, 0};
inline constexpr Cell kCenter{1, 1};
inline constexpr Cell kBottom{1, 2};

// For arrows.
inline constexpr Vec2 kThiefStealth{181, -1349};
inline constexpr Vec2 kThiefGold{181, -1735};
inline constexpr float kDownwards = -90;

// A height that depends on the screen's shape.
struct ByScreen {
  float squat, tablet, phone, tall;

  float Here() const;
};

// Also for as long as the pause menu is open, so that no lesson plays on behind it.
Routine Wait(float seconds);
void AwaitTap(TutorialController::Cue cue = nullptr);

// Shows the text of the current step.
void Say(Cell place = kCenter);
// The plainest step: the arrows go, the text comes, and a tap goes on.
Routine Explain(Cell place = kCenter, TutorialController::Cue cue = nullptr);

// Arrows count from the middle of the screen's top edge. Those at the board move with it from screen to screen.
void PointAtBoard(Vec2 tip);
void PointAt(float x, ByScreen y, float rotation = 0);
void RemoveArrows();

Routine ClearTable();
// In the bottom right corner.
void DealThief();
void Deal(CardType type, int value, Cell cell);
void DealEquipment(CardType type, int value);
// Fills the free cells from the current lesson's list.
void DealRoom();
// A clear table, the thief, and the room around him.
Routine NewRoom();
void SetStealth(int stealth);
void GrowChest(Cell cell);

// Works out light and sight, which a lesson's deal leaves alone.
void Evaluate();
void Preview();
void AddToPath(Cell cell);
void TakeBackLastCard();

void OpenBoard();
void CloseBoard();
void NextLesson();
// The same, after a breath.
Routine EndLesson();

}  // namespace bw::stage
