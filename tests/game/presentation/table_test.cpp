/*
 * Checks what the table shows against the state behind it: figures, labels, equipment, effects and
 * the fit to the screen. HeistPlayer stages a board from text and taps cells by number, counted
 * from 1 along the rows, so the middle is cell 5. Many checks wait for a condition and then read
 * the view in that same frame, because an animation that lags, restarts or stops halfway is what
 * they are after.
 */
#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_templates.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/effects/debris.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/hud/floater.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/table_light_controller.h"
#include "game/presentation/hud/table_light_object.h"
#include "game/presentation/hud/tray_front.h"
#include "game/shell/pref_keys.h"
#include "support/game_test.h"
#include "support/heist_player.h"

namespace bw {
namespace {

class TableTest : public GameTest {
 protected:
  HeistPlayer player() { return HeistPlayer(*game); }
};

// The asset name tells figure, pose and light together, as in "GuardAlertShadow", so one
// comparison covers all three. It needs a card that has a clip.
std::string FigureAt(int cell) { return CardAt(cell).view().SWF->assetName(); }

// Counts a label only above 0.9 opacity, so one that is still fading does not pass as showing.
std::vector<std::string> ShowingLabels() {
  std::vector<std::string> texts;
  for (const Floater* label : Table().currentGamePool->GetInChildren<Floater>()) {
    if (label->text->color.a > 0.9f) texts.push_back(label->text->text());
  }
  return texts;
}

TEST_F(TableTest, ShowsWhatAPathDoesAndAllOfItIsTakenBack) {
  player().Stage({.board = "Torch Treasure2 Guard< / . @ . / . . .", .gold = 12});
  const TableLightObject& torchLight = *Table().tableLightController->tableLights[0];
  EXPECT_TRUE(torchLight.canFlicker);
  EXPECT_EQ(CardAt(2).cardUI->stateIconList.size(), 2);

  player().Tap("21");
  game->Wait(1);
  EXPECT_EQ(FigureAt(3), "GuardAlertShadow");
  EXPECT_EQ(FigureAt(1), "TorchIdleShadow");
  EXPECT_FALSE(torchLight.canFlicker);
  // The path's gain stands beside the 12 gold held and is not yet added to it.
  EXPECT_EQ(CardAt(5).cardPlayerUI->playerGoldText->text(), "12+4");

  // Hasty taps cut the lifts and flips short.
  for (int round = 0; round < 3; ++round) player().Tap(round < 2 ? "521" : "5");
  // A tap on the thief's own cell 5 drops the path. The rounds therefore drop and rebuild it twice
  // and then drop it for good, so the table must look untouched.
  game->Wait(2);
  EXPECT_EQ(FigureAt(3), "GuardIdleShadow");
  EXPECT_EQ(FigureAt(1), "TorchIdleLight");
  EXPECT_TRUE(torchLight.canFlicker);
  for (const Card* card : Table().cards.ByColumn()) {
    // An animation cut short could leave a card lifted or half flipped, which its height and scale
    // would show.
    EXPECT_NEAR(card->view().body->position().y, Table().SlotPosition(card->cell()).y, 0.01);
    EXPECT_EQ(card->gameObject().localScale, Vec2(1, 1));
  }
}

// The overseer watches both treasures in the torchlight, and each of them that joins the path alerts it.
TEST_F(TableTest, AnAlertRaisedAgainStartsOver) {
  player().Stage({.board = "Torch Treasure @ / Treasure Overseer^< . / . . ."});
  // Looks the clip up anew at each call, so a figure swapped for a new one is read too.
  const auto alertFrame = [] { return CardAt(5).view().SWF->FindPart("alert_shadow_clip")->currentFrame(); };
  player().Tap("2");
  ASSERT_EQ(FigureAt(5), "OverseerAlertShadow");
  // Frame 10 is far enough in that a later reading of 2 or less can only come from a new start.
  ASSERT_TRUE(game->WaitUntil([&] { return alertFrame() == 10; }));
  game->Tap(Driver::ScreenPosition(CardAt(4)));
  ASSERT_EQ(Table().selectedCards.size(), 2);
  EXPECT_LE(alertFrame(), 2);
}

// Clearing the table after a move asks every card for its idle pose; a figure already in it breathes on.
TEST_F(TableTest, AnIdleFigureBreathesOnThroughAMove) {
  player().Stage({.board = ". Treasure @ / . . . / . . Guard^"});
  const Ref<Card> guard = CardAt(9);
  ASSERT_EQ(FigureAt(9), "GuardIdleShadow");
  const Clip* figure = guard->view().SWF;
  const auto term = figure->term();
  player().Tap("21");
  player().Move();
  ASSERT_TRUE(game->WaitUntil([] { return Table().turn == 2 && Table().canTap; }));
  // The same clip object with the same term means the figure was neither replaced nor given
  // another animation.
  EXPECT_EQ(guard->view().SWF.get(), figure);
  EXPECT_EQ(figure->term(), term);
}

TEST_F(TableTest, AChestFromThePathStandsLevelWithTheEquipment) {
  player().Stage({.board = ". . . / . Chest2_ . / . @ .", .slots = "Cloak1"});
  // The path leads from cell 8 over the chest to cell 4, so the chest lands in slot 1, next to the
  // cloak in slot 0.
  player().Tap("54");
  player().Move();
  const auto heightOf = [](int slot) { return Table().inventoryCards[slot]->view().body->position().y; };
  EXPECT_NEAR(heightOf(1), heightOf(0), 0.01);
}

TEST_F(TableTest, EquipmentStaysBehindTheTraysFrontWhileTheTableIsCleared) {
  player().Stage({.board = ". . . / . @ . / . . .", .slots = "Cloak1"});
  // Held by its own reference, because the slot is emptied while the card is still to be compared
  // with the tray.
  const Ref<Card> cloak = Table().inventoryCards[0];
  const Sprite& front = *Table().GameAnchor->GetInChildren<TrayFront>().at(0)->Get<Sprite>();
  Table().StartRoutine(Table().CoGameEnd(false));
  ASSERT_TRUE(game->WaitUntil([] { return !Table().inventoryCards[0]; }));
  EXPECT_GT(front.sortingOrder, cloak->cardUI->cardBase->sortingOrder);
}

TEST_F(TableTest, ADousedTorchShowsItsNewValueWithTheSplash) {
  player().Stage({.board = "Torch . . / . . . / . . @", .slots = "WaterArrow3"});
  game->Drag(Driver::ScreenPosition(Table().inventoryCards[0]), Driver::ScreenPosition(CardAt(1)));
  ASSERT_TRUE(game->WaitUntil([] { return CardAt(1).cardState->exstinctByWaterArrow; }));
  // Read in the very frame the torch's flag turns, with no further wait, so a label that updates
  // later fails.
  EXPECT_EQ(CardAt(1).cardUI->cardValueText->text(), "0");
}

// A missing picture, clip or term fails the test as a problem.
TEST_F(TableTest, HasArtAndWordsForEveryCardInEveryLook) {
  for (const bool isStill : {false, true}) {
    Prefs().SetBool(pref::kStaticMode, isStill);
    for (int type = static_cast<int>(CardType::Hallway); type < kCardTypeCount; ++type) {
      const std::string name(Name(static_cast<CardType>(type)));
      player().Stage({.board = fmt::format("Torch {0} . / . @ {0} / . . .", name)});
      // Called only for its check: a missing description is reported as a problem.
      Translate("cardDesc." + name);
      // Taps 2 and 3 lay a path, 5 drops it and 6 begins another, so both copies of the card get
      // selected, the one beside the torch and the one away from it.
      player().Tap("2356");
      // In static mode a card must do without a moving clip.
      EXPECT_FALSE(isStill && CardAt(2).view().SWF) << name;
    }
  }
}

TEST_F(TableTest, ACardsLabelsTakeTurns) {
  player().Stage({.board = ". . . / . @ . / . . ."});
  // "second" has to wait because "first" is on the same card, while "other" belongs to cell 2 and
  // shows at once.
  for (const auto& [text, cell] : {std::pair{"first", 1}, {"second", 1}, {"other", 2}}) {
    Table().floaterManager->AddFloater(text, NamedColor::White, CardAt(cell));
  }
  game->Wait(0.6);
  EXPECT_THAT(ShowingLabels(), testing::UnorderedElementsAre("first", "other"));
  game->Wait(1);
  EXPECT_THAT(ShowingLabels(), testing::ElementsAre("second"));
}

TEST_F(TableTest, EffectsReturnToTheirPool) {
  player().Stage({.board = ". . . / . @ . / . . ."});
  const auto activeObjects = [] { return Table().GameAnchor->GetInChildren<Renderer>().size(); };
  // Taken after the staging, so the board's own renderers are in both counts and only the effects
  // make a difference.
  const std::size_t before = activeObjects();
  effects::ScatterGems({0, 0, 0}, 26, 100);
  effects::ScatterGlass({0, 0, 0});
  effects::ShowGrowth(CardAt(1));
  effects::SplashWater(CardAt(1));
  effects::ReleaseBird();
  for (const char* name : {"FlyParticle", "AlertParticle", "FireTrapParticle", "LittleFireParticle"}) {
    effects::SpawnTrapEffect(name, {0, 0, 0});
  }
  CardAt(5).cardPlayerUI->DisplayHideEffect();
  EXPECT_GT(activeObjects(), before);
  game->Wait(6);
  EXPECT_EQ(activeObjects(), before);
}

TEST_F(TableTest, AFadingGemCanBeDrawnToTheThiefsGold) {
  player().Stage({.board = ". . . / . . . / . . @"});
  effects::ScatterGems(CardAt(1).position(), 1, 100);
  Debris& gem = *Table().CardsAnchor->GetInChildren<Debris>().at(0);
  ASSERT_TRUE(game->WaitUntil([&] { return gem.canMoveTowards; }));
  gem.StartRoutine(gem.CoMoveToWardsPlayer());
  game->Wait(0.9);
  const Vec3 gold = CardAt(9).cardPlayerUI->goldIcon->gameObject().position();
  // The gem starts in the top row and the thief stands in the bottom one, so coming within 120
  // units of the gold's height takes a real flight.
  EXPECT_NEAR(gem.gameObject().position().y, gold.y, 120);
}

TEST_F(TableTest, FitsEveryScreen) {
  for (const auto& [width, height] : kScreenSizes) {
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    player().Stage({.board = ". . . / . @ . / . . .", .slots = "Cloak1 Cloak1 Cloak1"});
    // A table too tall for the view shrinks to fit.
    const float cardHeight = kCardSize.y * Table().GameAnchor->localScale.y;
    // Cell 8 is in the bottom row, and positions are card centres, so half a scaled card leads to
    // the edge.
    const float boardBottom = CardAt(8).position().y - cardHeight / 2;
    const Vec3 slot = Table().inventoryCards[2]->position();
    EXPECT_LT(slot.y + cardHeight / 2, boardBottom) << height;
    // The view is centred on height 0, so its lower edge lies at minus half the visible height.
    // Slots must fit between that edge and the board.
    EXPECT_GT(slot.y - cardHeight / 2, -MainCamera().VisibleSize().y / 2) << height;
    EXPECT_LT(CardAt(2).position().y + cardHeight / 2, MainCamera().VisibleSize().y / 2) << height;
    // Using the third cloak shows that the drag still finds its target at this size and scale.
    player().Use(2, CardAt(5));
    EXPECT_EQ(Table().stealth, 11) << height;
    game->Press("Pause");
    game->Wait(1.5);
    EXPECT_EQ(Driver::Buttons().size(), 5) << height;
  }
}

}  // namespace
}  // namespace bw
