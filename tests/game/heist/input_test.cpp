/*
 * Drives the heist board with taps, holds and drags and checks what they do to the path, the tray
 * and the turn. Most tests stage a board, make a gesture and then compare the path, written as
 * cell numbers, or the state of a card. Where timing matters they use the raw finger calls of the
 * game, and AwaitTurn lets the board come to rest before the result is read. The last test sends
 * random gestures and looks only for a broken board or reported problems.
 */
#include <fmt/format.h>

#include <random>

#include "engine/graphics/graphics.h"
#include "engine/graphics/textures.h"
#include "engine/platform/terms.h"
#include "game/presentation/cardview/card_ui.h"
#include "heist_test.h"

namespace bw {
namespace {

using testing::Contains;
using testing::Not;
using BoardInput = HeistTest;

constexpr char kEmptyRoom[] = "@ . . / . . . / . . .";

TEST_F(BoardInput, TapsBuildAndCutThePath) {
  // The cells are numbered from 1 along the rows. In the crossing case the thief on 4 steps to 2
  // and then to 1, and the step from 1 to 5 would cut across the one from 4 to 2. When 3 is tapped
  // again on the path 2369, the cards after it go and 3 itself stays.
  const struct {
    const char *why, *board, *taps, *path;
  } cases[] = {
      {"too far", kEmptyRoom, "139", ""},
      {"crossing a step", ". . . / @ . . / . . .", "215", "21"},
      {"the last card goes alone", kEmptyRoom, "23699", "236"},
      {"a middle card stays", kEmptyRoom, "23693", "23"},
      {"the first card takes all along", kEmptyRoom, "2362", ""},
      {"so does the thief", kEmptyRoom, "2361", ""},
      {"nothing follows the exit", "@ Exit . / . . . / . . .", "23", "2"},
      {"unless it is gloved", "@ Exit* . / . . . / . . .", "23", "23"},
      {"a lit door opens from one side", "@ Door> . / . Torch . / . . .", "2", ""},
      {"so does one that is seen", "@ Door_ Owl< / . . . / . . .", "252", "52"},
      {"lit and seen it is shut", "@ Door< Guard< / . Torch . / . . .", "2", ""},
  };
  for (const auto& tried : cases) {
    player().Stage({tried.board});
    player().Tap(tried.taps);
    EXPECT_EQ(Path(), tried.path) << tried.why;
  }
}

TEST_F(BoardInput, OneThiefTakesNothingBackButALoneExit) {
  EnterAs(ContractThief::NoTakeBacks);
  player().Stage({"@ . . / Exit . . / . . ."});
  player().Tap("41");
  EXPECT_EQ(Path(), "4");
  // The first tap takes back the exit on 4, then 2 and 3 form a path. The taps on 3, 2 and 1 that
  // follow would cut it for another thief, but here they change nothing.
  player().Tap("423321");
  EXPECT_EQ(Path(), "23");
}

// Both doors are lit and locked from the far side, so the hallway in the corner leads nowhere, and a move takes two
// cards: without taking it back the heist could not go on.
TEST_F(BoardInput, OneThiefTakesBackALoneCardThatLeadsNowhere) {
  EnterAs(ContractThief::NoTakeBacks);
  player().Stage({". Door> Torch / Door_ @ . / Torch . ."});
  // Cell 1 is taken, the doors on 2 and 4 refuse, and the tap on the thief at 5 takes nothing
  // back.
  player().Tap("1245");
  EXPECT_EQ(Path(), "1");
  player().Tap("1");
  EXPECT_EQ(Path(), "");

  // From the torch the door opens, so the torch stays.
  player().Tap("33");
  // The second tap on 3 would have taken the torch back.
  EXPECT_EQ(Path(), "3");
  player().Tap("2");
  player().Move();
  EXPECT_EQ(Table().turn, 2);
}

TEST_F(BoardInput, AHoldExplainsAndTheNextTapCounts) {
  player().Stage({"@ Torch . / . . . / . . ."});
  for (const auto& [cell, term] : {std::pair{2, "cardDesc.Torch"}, {1, "game.move.desc"}}) {
    game->FingerDown(ScreenAt(cell));
    game->Wait(1.5);
    // Read with the finger still down, since the text has to be gone a second after it lifts.
    EXPECT_THAT(Driver::Texts(), Contains(Translate(term)));
    game->FingerUp();
    game->Wait(1);
    EXPECT_THAT(Driver::Texts(), Not(Contains(Translate(term))));
  }
  player().Tap("23");

  // Let go before the ring has closed: neither a move nor a tap.
  game->FingerDown(ScreenAt(1));
  game->Wait(0.6);
  game->FingerUp();
  game->Wait(2);
  // A tap on the thief would have emptied the path, so the unchanged path shows that the release
  // did not count as one.
  EXPECT_EQ(Path(), "23");
  EXPECT_TRUE(Table().TakesInput());
}

// Painted in every frame, as in a window: the description that a hold brings needs no new texture.
TEST_F(BoardInput, ADescriptionIsReadyBeforeItsCardIsHeld) {
  bool paints = false;
  // Wraps each step of the game. Painting stays off until the board is staged.
  NewProfile({.runFrame = [&paints](const auto& step) {
    step();
    if (paints) Graphics::Current().Screenshot();
  }});
  player().Stage({"@ Torch . / Guard2 . . / . . Sneak"});
  paints = true;
  // Time for the visible cards to be painted and for their textures to load before anything is
  // measured.
  game->Wait(0.5);
  const auto hold = [&](int cell) {
    game->FingerDown(ScreenAt(cell));
    game->Wait(1.5);
    // Measured while the description is still on the screen.
    const std::size_t bytes = TextureBytes();
    game->FingerUp();
    game->Wait(0.7);
    return bytes;
  };
  // The first hold brings the art of icon and bubble, which all holds share.
  const std::size_t before = hold(2);
  // The guard on 4 has other art than the torch on 2, so an equal size means that nothing was
  // loaded for it during the hold.
  EXPECT_EQ(hold(4), before);
}

// A card marks its targets only once it has risen out of the tray, and only a marked card is knocked out.
TEST_F(BoardInput, AFlickFromTheTrayPlaysNothingOnTheBoard) {
  for (const auto& [seconds, isPlayed] : {std::pair{0.02, false}, {0.5, true}}) {
    SCOPED_TRACE(seconds);
    player().Stage({"@ Treasure . / . . . / . . .", 10, 0, "BlackJack5"});
    // A card that is knocked out makes way for another with a different ID, so the ID tells
    // whether the tool has worked.
    const int treasure = CardAt(2).ID();
    game->Drag(Driver::ScreenPosition(*Table().inventoryCards[0]), ScreenAt(2), seconds);
    player().AwaitTurn();
    EXPECT_EQ(CardAt(2).ID() == treasure, !isPlayed);
    ASSERT_TRUE(Table().inventoryCards[0]);
    // Playing it costs one of its five points, so it stays in the slot in both cases.
    EXPECT_EQ(Table().inventoryCards[0]->cardState->currentValue, isPlayed ? 4 : 5);
  }
}

TEST_F(BoardInput, AFlickedCardLeavesNoShadowStepBehind) {
  player().Stage({"@ Guard< . / . . . / . . .", 0, 0, "Cloak5"});
  // At stealth 0 the guard in the dark carries the shadow step effect. The cloak dropped on the
  // thief brings 5 stealth, and the effect has to go even after so fast a drag.
  ASSERT_TRUE(CardAt(2).cardUI->shadowStepParticle);
  game->Drag(Driver::ScreenPosition(*Table().inventoryCards[0]), ScreenAt(1), 0.02);
  player().AwaitTurn();
  EXPECT_EQ(Table().stealth, 5);
  EXPECT_FALSE(CardAt(2).cardUI->shadowStepParticle);
}

TEST_F(BoardInput, StaysClosedUntilASlowCutIsDone) {
  player().Stage({"@ LightTrap . / . . LightTrap / . . .", 4});
  player().Tap("4269");
  ASSERT_EQ(Path(), "4269");
  // The path runs over both light traps, and a tap on the thief cuts it whole. The path is read
  // only once the board has settled.
  game->Tap(ScreenAt(1));
  player().AwaitTurn();
  EXPECT_EQ(Path(), "");
}

TEST_F(BoardInput, AnOlderPreviewDoesNotOpenItDuringAnAbility) {
  player().Stage({"@ . . / . . . / . . Treasure", 10, 0, "RopeArrow3"});
  const Vec2 slot = Driver::ScreenPosition(Table().inventoryCards[0]);
  // This drag ends near the corner of the screen and is there for the preview it starts. The
  // second one plays the arrow, which brings the thief to the treasure's cell.
  game->Drag(slot, {5, 5});
  player().AwaitTurn();
  game->Drag(slot, ScreenAt(9), 0.3);
  player().AwaitTurn();
  EXPECT_EQ(Table().cardPlayer->cell(), CellAt(9));
}

TEST_F(BoardInput, APauseCancelsAHoldAndADrag) {
  player().Stage({"@ . . / . Treasure . / . . .", 10, 0, "BlackJack3"});
  const Ref<Card> blackJack = Table().inventoryCards[0];
  const Vec2 slot = Driver::ScreenPosition(blackJack);
  const auto pauseAndGoOn = [this] {
    game->Back();
    game->Wait(1.5);
    // The finger lifts while the pause menu is open, so its release must not play the card or
    // confirm the path after the menu closes.
    game->FingerUp();
    game->PressWhenReady("Close");
    player().AwaitTurn();
  };

  game->FingerDown(slot);
  game->FingerMove(ScreenAt(5));
  game->Wait(0.5);
  ASSERT_TRUE(StateAt(5).isHighlighted);
  pauseAndGoOn();
  EXPECT_FALSE(StateAt(5).isHighlighted);
  // The card is back in its slot, within one unit.
  EXPECT_LT(Length(Driver::ScreenPosition(blackJack) - slot), 1);

  player().Tap("23");
  game->FingerDown(ScreenAt(1));
  pauseAndGoOn();
  // Holding the thief confirms a path. The pause has to stop that and still leave the chosen path
  // as it was.
  EXPECT_EQ(Table().turn, 1);
  EXPECT_EQ(Path(), "23");
}

TEST_F(BoardInput, TheShadowStepHintShowsOnceAndItsLastTapPicksNoCard) {
  player().Enter();
  LayTable({"@ Guard< . / . . . / . . .", 0});
  game->Wait(2);
  for (const char* page : {"tutorial.10.2", "tutorial.10.3", "tutorial.10.4"}) {
    EXPECT_THAT(Driver::Texts(), Contains(Translate(page)));
    EXPECT_FALSE(Table().TakesInput());
    // Cell 2 lies next to the thief, so a tap that got through the hint would put it on the path.
    game->Tap(ScreenAt(2));
    game->Wait(1);
  }
  EXPECT_EQ(Path(), "");

  // The same board again, which must now open for input without the hint.
  LayTable({"@ Guard< . / . . . / . . .", 0});
  game->Wait(2);
  EXPECT_TRUE(Table().TakesInput());
}

// Gestures at any moment, without waiting for the turn.
TEST_F(BoardInput, SurvivesAnImpatientPlayer) {
  // A fixed seed, so that a failing run can be repeated.
  std::mt19937 dice(3);
  const auto anyCell = [&dice] { return Driver::ScreenPosition(Table().slotTransforms[dice() % kCellCount]); };
  for (int heist = 0; heist < 12 && !HasFailure(); ++heist) {
    // The three numbers lie four apart modulo 12, so the loadout never holds the same card twice.
    player().Enter({.castle = 3, .loadout = fmt::format("{},{},{}", heist % 12, (heist + 4) % 12, (heist + 8) % 12)});
    for (int gesture = 0; gesture < 300 && !Table().gameEnd; ++gesture) {
      const unsigned kind = dice() % 20;
      const Vec2 cell = anyCell();
      // Of twenty kinds, 0 to 12 tap, 13 and 14 hold the thief, and 15 to 19 drag from a slot. The
      // drags take from 0.15 to 0.35 seconds.
      if (kind < 13) game->Tap(cell);
      if (kind == 13 || kind == 14) game->Hold(Driver::ScreenPosition(Table().cardPlayer));
      if (kind >= 15) game->Drag(Driver::ScreenPosition(Table().inventorySlots[kind % 3]), cell, 0.05 * (kind - 12));
      if (dice() % 30 == 0 && Table().TakesInput()) {
        game->Press("Pause");
        // Two out of three pauses are closed again, and the others restart the heist.
        game->PressWhenReady(dice() % 3 ? "Close" : "Restart");
      }
      game->Step(dice() % 30);
    }
    game->Wait(1);
    player().AwaitTurn();
    // Once at rest, a heist still in play must have a card on each cell.
    if (!Table().gameEnd) EXPECT_EQ(Table().cards.ByColumn().size(), kCellCount) << heist;
    EXPECT_THAT(Problems(), testing::IsEmpty()) << heist;
  }
}

}  // namespace
}  // namespace bw
