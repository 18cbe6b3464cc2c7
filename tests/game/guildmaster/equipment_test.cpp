/*
 * Works the equipment menu with drags, swipes and presses and checks that the loadout, the card in
 * the selection slot and the carousel agree. VisitWith unlocks the first cards, stores a loadout
 * and opens the menu; after the gestures ExpectTidy checks the resting place of every card.
 * Several tests act on purpose while something is still moving, so their short waits are part of
 * the case. One throws random gestures at the menus, and the last two relaunch or leave the menu
 * to see what was stored.
 */
#include <random>

#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/shell/data/thief_data_manager.h"
#include "guild_test.h"
#include "support/heist_player.h"

namespace bw {
namespace {

using testing::Contains;

class EquipmentTest : public GuildTest {
 protected:
  // Unlocks the ids from 0 up to unlockedCards - 1. The records exist only after Launch, and the
  // loadout must be stored before the visit that seats it.
  void VisitWith(const std::string& loadout, int unlockedCards = 4) {
    Launch();
    for (int id = 0; id < unlockedCards; ++id) Record(id).isUnlocked = true;
    Prefs().SetString(pref::kSelectedEquipmentCards, loadout);
    Visit(Menu::equipment);
  }

  static Vec2 Slot() { return At(Carousel().selectionSlot); }

  // Each card rests in the one place that the menu has it in.
  static void ExpectTidy() {
    // Holds only for cards at rest, so callers wait for movement to end first.
    for (GuildMasterCard* card : Carousel().cards) {
      SCOPED_TRACE(card->ID);
      const bool isSelected = card == Carousel().cardInSelectionSlot;
      // The selected card sits in the selection slot unless the loadout already holds it; then
      // that slot has no card.
      EXPECT_EQ(isSelected, card == Carousel().currentSelectedCard && !Carousel().IsInLoadout(*card));
      // The three flags add up as 0 or 1, so a sum of 1 rules out both a lost card and one in two
      // places.
      EXPECT_EQ(card->inContent + isSelected + Carousel().IsInLoadout(*card), 1);
      EXPECT_EQ(Vec2(card->gameObject().localPosition), card->inContent ? Vec2(card->home()) : Vec2(0, 0));
      EXPECT_NEAR(card->gameObject().localScale.x, 0.9237f, 1e-4);
    }
  }
};

TEST_F(EquipmentTest, DragsFillSwapAndEmptyTheLoadout) {
  for (const auto& [width, height] : kScreenSizes) {
    SCOPED_TRACE(height);
    NewProfile({.game = {.screenWidth = width, .screenHeight = height}});
    VisitWith("0");
    const auto& slots = Carousel().inventorySlots;
    Player().Select(2);
    Player().Drag(Carousel().selectionSlot, slots[2]);
    // The card went into the third slot; the list names the seated cards from left to right and
    // skips the empty slot.
    EXPECT_EQ(Loadout(), "0,2");
    Player().Select(1);
    Player().Drag(Carousel().selectionSlot, slots[0]);
    EXPECT_EQ(Loadout(), "1,2") << "a swap";
    Player().Drag(slots[0], slots[1]);
    EXPECT_TRUE(Carousel().inventoryCards[0]) << "a seated card goes back into its own slot";
    Player().Drag(slots[2], Carousel().selectionSlot);
    EXPECT_EQ(Loadout(), "1");
    Player().Drag(slots[0], Carousel().selectionSlot);
    EXPECT_EQ(Loadout(), "");
    // The card taken out last, 1, stays in the selection slot, and card 2 has gone back to the
    // carousel.
    EXPECT_EQ(Carousel().cardInSelectionSlot, Carousel().cards[1]);
    // VisitWith unlocked 0 to 3, so this is the first locked card.
    Player().Select(4);
    Player().Drag(Carousel().selectionSlot, slots[1]);
    EXPECT_EQ(Loadout(), "") << "a locked card stays";
    game->Wait(1);
    ExpectTidy();
  }
}

TEST_F(EquipmentTest, ASwipePicksThePassingCardsAndRestsWhereItEnds) {
  VisitWith("1");
  ScrollArea& scroll = *Carousel().scrollUI;
  // Together they overshoot the far end.
  for (int flicks = 0; flicks < 2; ++flicks) {
    game->Drag(GuildPlayer::CarouselGrip(), GuildPlayer::CarouselGrip() - Vec2{340, 0}, 0.05);
    game->Wait(1);
  }
  game->Wait(3);
  EXPECT_EQ(Selected(), Equipment::kCount - 1);
  game->Wheel(Slot(), 1);
  game->Wait(3);
  EXPECT_EQ(Selected(), Equipment::kCount - 2);

  // Past the card in the loadout, and most of the way to the next.
  scroll.SetOffset(500);
  // Slow enough to end without momentum, so the scroll rests near 120 and does not snap to a card.
  // The text already belongs to card 1, although that card is seated in the loadout.
  game->Drag(GuildPlayer::CarouselGrip(), GuildPlayer::CarouselGrip() + Vec2{210, 0}, 20);
  game->Wait(3);
  EXPECT_NEAR(scroll.offset(), 120, 25);
  EXPECT_THAT(Driver::Texts(), Contains(Translate("cardType.RopeArrow") + "\n" + Translate("cardDesc.RopeArrow")));
  EXPECT_EQ(Loadout(), "1");
  ExpectTidy();

  // Card 1 is seated and cannot fill the selection slot, so the snap goes on to card 0.
  Carousel().GetNextCardForSlot();
  game->Wait(1);
  EXPECT_EQ(Selected(), 0) << "a snap that was asked for";
  ExpectTidy();
}

TEST_F(EquipmentTest, ACardThatLeavesTheSlotUnderTheFingerIsNotDragged) {
  VisitWith("");
  game->Wheel(Slot(), -1);
  // The wheel has just started to replace card 0, so the finger lands on a card that is leaving.
  // When it moves a second later it must drag neither that card nor card 1, which took its place.
  game->FingerDown(Slot());
  game->Wait(1);
  game->FingerMove(At(Carousel().inventorySlots[0]));
  game->FingerUp();
  game->Wait(2);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(Loadout(), "");
  ExpectTidy();
}

TEST_F(EquipmentTest, ASwipeOrAnUnlockDuringAMenuSwapDisturbsNothing) {
  VisitWith("0", 1);
  // Makes card 1 ready to unlock, so the press on Unlock fails only because the menus are changing
  // places.
  EquipmentDataManager::Instance->AddInsignia(0);
  Player().Select(1);
  game->Press("OpenChests");
  game->Press("Unlock");
  game->Drag(GuildPlayer::CarouselGrip(), GuildPlayer::CarouselGrip() - Vec2{170, 0}, 0.9);
  game->Wait(0.7);
  // The swipe still picks another card during the change, but taps stay locked until it is over.
  EXPECT_GT(Selected(), 1);
  EXPECT_FALSE(Scene().canTap);
  Player().Settle();
  game->Wait(0.5);
  EXPECT_FALSE(Record(1).isUnlocked);
  EXPECT_EQ(Scene().Chests->localPosition.y, 0);
  EXPECT_LT(At(Scene().Equipment).y, 0);
  EXPECT_LT(At(Scene().Inventory).y, 0);
  EXPECT_EQ(Prefs().GetInt(pref::kLastGuildMasterMenu), 2);
}

TEST_F(EquipmentTest, NoHastyFingerLocksTheInputOrStrandsACard) {
  VisitWith("0,2", 8);
  // The changes here and below let stray taps run into unlocks and loot as well; the second visit
  // builds the menus with them.
  for (int id = 8; id < Equipment::kCount; ++id) Record(id).unlockRequirements = {{}};
  for (Inventory& slot : ChestDataManager::Instance->inventory()) slot.hasChest = true;
  Visit(Menu::equipment);
  // The fixed seed repeats the same gestures on every run, so a failing round can be played again.
  std::mt19937 dice(5);
  // Anywhere on the menus and their tabs.
  const auto somewhere = [&dice] { return Vec2{dice() % 720, 440 + dice() % 840}; };
  for (int round = 0; round < 60 && !HasFailure(); ++round) {
    for (int gesture = 0; gesture < 25; ++gesture) {
      const Vec2 from = somewhere();
      switch (dice() % 6) {
        case 0: game->Tap(from); break;
        case 1: game->Wheel(from, dice() % 2 ? 1 : -1); break;
        case 2: game->Drag(Slot(), from, 0.1); break;
        // Takes 3, 4 and 5, so half of the gestures are free drags.
        default: game->Drag(from, somewhere(), 0.1);
      }
      // Up to 19 steps, often too few for a movement to end, so the next gesture cuts into it.
      game->Step(dice() % 20);
    }
    // Loot or a new card waiting for its tap is no locked input, so these are tapped away before
    // the check.
    for (game->Wait(4); Scene().needToConfirmLoot || Scene().isCardUnlock; game->Wait(4)) Player().TapOn(1);
    EXPECT_TRUE(Scene().canTap && Carousel().scrollUI->canScroll) << "round " << round;
    ExpectTidy();
  }
}

TEST_F(EquipmentTest, AnOverlongLoadoutSeatsItsFirstThreeValidEntries) {
  VisitWith("x,3,99,1,2,0");
  // "x" is no number and 99 no card; 3, 1 and 2 fill the slots and the 0 is left over.
  for (const auto [slot, id] : {std::pair{0, 3}, {1, 1}, {2, 2}}) EXPECT_EQ(Carousel().inventoryCards[slot]->ID, id);
  ExpectTidy();
}

TEST_F(EquipmentTest, AClaimRaisesTheLevelAndShowsTheNextTask) {
  Launch();
  Record(0).upgrade[0].isCompleted = true;
  Visit(Menu::equipment);
  game->Press("Unlock");
  EXPECT_EQ(Carousel().cards[0]->valueText->text(), "3");
  EXPECT_THAT(Driver::Texts(), Contains(Translate("upgrade.0.1")));
  // The next task is not done yet, so there is nothing more to claim.
  EXPECT_FALSE(Driver::FindButton("Unlock"));

  game->Relaunch(Driver::Exit::Killed);
  Visit(Menu::equipment);
  EXPECT_EQ(Record(0).level, 3);
  EXPECT_TRUE(Record(0).upgrade[0].isUpgraded);
}

TEST_F(EquipmentTest, AContractVisitEditsOnlyItsThiefAndEndsOnEveryWayOut) {
  for (const bool byKey : {true, false}) {
    NewProfile();
    Launch();
    ChooseHeist({.mode = GameMode::Contract, .loadout = "0,1", .thief = ContractThief::DoubleGold});
    const std::string& thiefs = ThiefDataManager::Instance->thieves.thief[7].selectedEquipmentCards;
    Prefs().SetString(pref::kSelectedEquipmentCards, "0");
    // This flag points the visit at the contract thief's loadout in place of the ordinary one.
    // Both ways out must clear it, or the next ordinary visit would edit the thief.
    Prefs().SetBool(pref::kContractEquipment, true);
    Visit(Menu::chests);
    for (const char* handler : {"OpenChests", "OpenEquipment", "Map"}) EXPECT_FALSE(Driver::FindButton(handler));

    // The card is still in the air.
    game->Drag(At(Carousel().inventorySlots[0]), Slot());
    byKey ? game->Back() : game->Press("Close");
    game->WaitForScene(byKey ? scene::kMain : scene::kHideout);
    EXPECT_EQ(thiefs, "1");
    EXPECT_EQ(Loadout(), "0");
    EXPECT_FALSE(Prefs().GetBool(pref::kContractEquipment));
  }
}

}  // namespace
}  // namespace bw
