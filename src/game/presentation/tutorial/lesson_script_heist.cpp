// The last five lessons: what a real heist is made of.
#include "game/heist/game_controller.h"
#include "game/presentation/tutorial/lesson_script.h"
#include "game/presentation/tutorial/stage_directions.h"

namespace bw::lesson_script {
namespace {

using namespace stage;

// Cells count from the top left, column first: {0, 1} is the middle of the left column, and the
// thief starts at {2, 2}.
constexpr Cell kGuard{0, 1};
constexpr Cell kBeforeGuard{1, 1};
constexpr Cell kBesideGuard{0, 2};
constexpr Cell kChest{1, 0};
// Where the arrows point across the equipment slots. Step 3 of Equipment uses the first one again.
constexpr float kSlotsX[] = {-337, -7, 337};

struct LaidCard {
  CardType type;
  int value;
  Cell cell;
};

// Waits between the cards and not before the first, so three cards at 0.3 take 0.6 seconds and an
// empty list takes none. The cards are taken by value to stay alive in the routine through its
// waits.
Routine DealInTurn(std::vector<LaidCard> cards, float interval) {
  for (const LaidCard& card : cards) {
    if (&card != &cards.front()) co_await Wait(interval);
    Deal(card.type, card.value, card.cell);
  }
}

// AddToPath does not wait for the selection it starts, so the second pause gives the path time to
// show before the bubble.
Routine ShowStepOnto(Cell cell) {
  RemoveArrows();
  co_await Wait(1);
  AddToPath(cell);
  co_await Wait(1);
  Say(kTop);
  AwaitTap();
}

// Deals three chosen cards instead of the lesson's list, which keeps cells free for the torch and
// for FillGuardRoom.
Routine DealGuardRoom() {
  using enum CardType;
  co_await ClearTable();
  co_await Wait(2);
  DealThief();
  co_await Wait(0.3f);
  co_await DealInTurn({{Guard, 3, kGuard}, {Hallway, 1, kBeforeGuard}, {Hallway, 1, kBesideGuard}}, 0.3f);
  Say(kTop);
  AwaitTap();
}

// The hallway before the guard is now lit and seen.
Routine LightTheHallway() {
  RemoveArrows();
  co_await Wait(0.3f);
  // Lies right below the hallway before the guard. A deal does not work out light, so the change
  // comes with Evaluate.
  Deal(CardType::Torch, 1, {1, 2});
  co_await Wait(0.9f);
  Evaluate();
  co_await Wait(1);
  Say(kTop);
  co_await Wait(0.5f);
  PointAtBoard({-55, -1204});
  AwaitTap();
}

Routine TakeBackPath() {
  co_await Wait(1);
  // Each card is taken back by a routine of its own. The second in between gives it time to leave
  // selectedCards before the test and the next look at the path's end.
  while (!Table().selectedCards.empty()) {
    TakeBackLastCard();
    co_await Wait(1);
  }
  co_await Wait(1);
  Say(kTop);
  AwaitTap();
}

// The thief, the guard, two hallways and the torch hold five of the nine cells by now, so four are
// left for DealRoom. It runs on its own, and the two seconds let it finish before Evaluate.
Routine FillGuardRoom() {
  co_await Wait(1);
  DealRoom();
  co_await Wait(2);
  Evaluate();
  SetStealth(5);
  Say();
  AwaitTap();
}

// Opens Gold and Chest, which lay their first cards beside the thief in later steps.
Routine OpenOnLoneThief() {
  co_await ClearTable();
  DealThief();
  co_await Wait(1);
  Say();
  AwaitTap();
}

}  // namespace

// Steps 7 to 9 lay a path for show, and step 10 takes it back before the room is filled and the
// board opened for the player's own.
Routine Guards(int step) {
  switch (step) {
    case 0: co_await DealGuardRoom(); break;
    case 3:  // His gaze.
      Say(kTop);
      co_await Wait(0.5f);
      PointAtBoard({-243, -1038});
      AwaitTap();
      break;
    case 4:  // His back.
      RemoveArrows();
      Say(kTop);
      co_await Wait(0.5f);
      PointAtBoard({-443, -1038});
      AwaitTap();
      break;
    case 5:
      // The arrow at his back is left up here; LightTheHallway takes it down.
      Say(kTop);
      co_await Wait(0.5f);
      AwaitTap();
      break;
    case 6: co_await LightTheHallway(); break;
    case 7: co_await ShowStepOnto(kBeforeGuard); break;
    case 8: co_await ShowStepOnto(kBesideGuard); break;
    case 9: co_await ShowStepOnto(kGuard); break;
    case 10: co_await TakeBackPath(); break;
    case 11: co_await FillGuardRoom(); break;
    // Neither step has a text. The board is opened for the path, and again once the path is the
    // one asked for.
    case 12:
    case 13: OpenBoard(); break;
    case 14: co_await EndLesson(); break;
    default: co_await Explain(kTop);
  }
}

Routine Equipment(int step) {
  switch (step) {
    case 0:
      co_await ClearTable();
      co_await Wait(2);
      DealThief();
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 1:
      Say();
      co_await Wait(0.3f);
      for (const float x : kSlotsX) {
        // The slots do not move with the board, so the height is given for each screen shape.
        PointAt(x, {.squat = -1833, .tablet = -1833, .phone = -2130, .tall = -2300}, kDownwards);
      }
      AwaitTap();
      break;
    case 3:
      co_await Wait(0.3f);
      DealEquipment(CardType::RopeArrow, 2);
      co_await Wait(1);
      DealRoom();
      co_await Wait(2);
      Evaluate();
      SetStealth(3);
      co_await Wait(0.5f);
      Say(kBottom);
      co_await Wait(0.5f);
      PointAt(kSlotsX[0], {.squat = -1697, .tablet = -1773, .phone = -1927, .tall = -2030}, kDownwards);
      AwaitTap();
      break;
    case 4:  // The target's value, and the rope arrow's.
      RemoveArrows();
      Say();
      co_await Wait(0.3f);
      PointAtBoard({-264, -1346});
      // Needs a height for each screen shape, while the arrow above it follows the board.
      PointAt(-260, {.squat = -1701, .tablet = -1720, .phone = -1857, .tall = -2090});
      AwaitTap();
      break;
    case 6: co_await Explain(kCenter, OpenBoard); break;
    case 8: OpenBoard(); break;
    case 9: co_await EndLesson(); break;
    default: co_await Explain();
  }
}

// Lays its cards by hand in place of DealRoom: two treasures, then six more, which with the thief
// fill the nine cells.
Routine Gold(int step) {
  using enum CardType;
  switch (step) {
    case 0: co_await OpenOnLoneThief(); break;
    case 1:
      co_await Wait(0.3f);
      co_await DealInTurn({{Treasure, 1, {2, 0}}, {Treasure, 1, {0, 2}}}, 0.3f);
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 2:
      Say();
      co_await Wait(0.3f);
      PointAtBoard(kThiefGold);
      AwaitTap();
      break;
    case 4:
      co_await Wait(0.3f);
      // Goes outwards from the thief: the cells next to his come first and the exit in the far
      // corner last. Six cards at 0.2 take one second.
      co_await DealInTurn({{Guard, 3, {1, 2}},
                           {Torch, 2, {2, 1}},
                           {Hallway, 1, {1, 1}},
                           {Guard, 1, {0, 1}},
                           {CardType::Sneak, 1, {1, 0}},
                           {Exit, 1, {0, 0}}},
                          0.2f);
      co_await Wait(0.3f);
      Evaluate();
      co_await Wait(0.5f);
      Say();
      AwaitTap(OpenBoard);
      break;
    case 6: OpenBoard(); break;
    case 7: co_await EndLesson(); break;
    default: co_await Explain();
  }
}

// The chest is dealt in step 1 and grown in step 4, while it is alone with the thief. DealRoom
// comes after that and fills the cells around the two.
Routine Chest(int step) {
  switch (step) {
    case 0: co_await OpenOnLoneThief(); break;
    case 1:
      co_await Wait(0.3f);
      Deal(CardType::Chest, 0, kChest);
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 4:
      co_await Wait(0.3f);
      GrowChest(kChest);
      co_await Wait(1);
      Say();
      AwaitTap();
      break;
    case 7:
      co_await Wait(0.3f);
      DealRoom();
      co_await Wait(2);
      Evaluate();
      co_await Wait(0.3f);
      Say();
      AwaitTap(OpenBoard);
      break;
    case 9: OpenBoard(); break;
    case 10: co_await EndLesson(); break;
    default: co_await Explain();
  }
}

Routine Final(int step) {
  switch (step) {
    case 0:
      co_await ClearTable();
      Say();
      AwaitTap();
      break;
    // Ends the tutorial instead of calling NextLesson, because the number after this lesson's is
    // Lesson::all, which is no lesson.
    case 1: co_await Explain(kCenter, [] { Tutor().EndTutorial(); }); break;
    default: break;
  }
}

}  // namespace bw::lesson_script
