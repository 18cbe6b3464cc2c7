/*
 * Plays a whole career through the menus, from the tutorial to a ranked contract and on to a
 * second device, once for each of three seeds. The fixture's methods build on each other:
 * PlayHeist lets a bot play one heist, TryHeist and WinTheHeist repeat it until a win, and Rob
 * adds the way to the castle and the opening of the chest. The chapters run in a fixed order, each
 * starting on the screen where the one before it ended. They share the player's progress in the
 * game's own records, so a chapter cannot simply be moved or left out.
 */
#include "engine/platform/terms.h"
#include "game/frontend/contracts/contract_price.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/frontend/main_menu/main_controller.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/bot.h"
#include "support/game_test.h"
#include "support/guild_player.h"
#include "support/menu_player.h"
#include "support/tutorial_player.h"

namespace bw {
namespace {

constexpr int kBlackManor = 0, kWolfskull = 1;
constexpr int kWaterArrow = 0, kRopeArrow = 1;
constexpr char kName[] = "Wren";

int Wins() { return Prefs().GetInt(pref::kTotalWins); }
bool IsOpen(int castle) { return HeistDataManager::Instance->GetCurrentHeist(castle).isUnlocked; }
const EquipmentCard& Owned(int id) { return EquipmentDataManager::Instance->equipment.equipmentCards.at(id); }

ContractPrice PriceOf(int slot) {
  return ContractPrice::Parse(ContractsManager::Instance->currentContracts.contracts[slot].unlockRequirement).value();
}

// Calls `attempt` until it answers true. No step of a career counts on one deal, but none may take for ever.
void Persevere(const std::string& aim, int mostAttempts, const std::function<bool()>& attempt) {
  // A failure is counted before the limit is checked, so with 10 attempts the tenth failure throws
  // and no eleventh is made. An exception ends the whole test, where a failed ASSERT would leave
  // just the function it stands in.
  for (int attempts = 0; !attempt();) {
    if (++attempts == mostAttempts) throw std::runtime_error("the player never managed " + aim);
  }
}

// What a player does, by gestures alone. These look at the game's records, as she would at the screen, but never write
// to them; the only other thing that happens to the game is that nights pass.
class Career : public GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  // The body runs before cloud_ is destroyed, so the game moves to a fresh profile while the
  // folder of the old one still exists.
  ~Career() override { NewProfile(); }

  MenuPlayer Menus() const { return MenuPlayer(*game); }
  GuildPlayer Guild() const { return GuildPlayer(*game); }

  void InstallOnANewDevice() {
    // Both devices of a career are given the same cloud folder, which is how the second finds the
    // first one's save.
    NewProfile({.game = {.cloudDir = cloud_.path()}, .seed = 1000 * GetParam()});
    game->Start();
  }

  void SleepOnIt() {
    // Twenty-five hours reach a new date from any hour of the day, which the daily heist and the
    // contracts need for another go.
    game->SkipTime(std::chrono::hours(25));
    game->Relaunch();
  }

  Bot::Ending PlayHeist() {
    game->WaitForScene(scene::kGame);
    const int winsBefore = Wins();
    // The count goes up with each heist, so that a retry does not hand the bot the same number
    // again.
    const Bot::Ending ending = Bot(*game, Bot::Style::Careful, ++heists_).PlayHeist();
    const bool isOver = ending != Bot::Ending::GaveUp;
    // After GaveUp the heist is still running and has no result screen, so the button is awaited
    // just for a win or a loss.
    EXPECT_TRUE(!isOver || game->WaitUntil([] { return Driver::FindButton("GuildMaster").has_value(); }));
    // The comparison adds 0 or 1: from 4 wins, a win must give 5 and anything else must leave 4.
    EXPECT_EQ(Wins(), winsBefore + (ending == Bot::Ending::Won));
    return ending;
  }

  // Leaves a win on its result screen, and any other heist by that button of the result screen or of the pause menu.
  bool TryHeist(const char* afterALoss, const char* whenStuck) {
    const Bot::Ending ending = PlayHeist();
    if (ending == Bot::Ending::Won) return true;
    if (ending == Bot::Ending::GaveUp) game->Press("Pause");
    game->PressWhenReady(ending == Bot::Ending::GaveUp ? whenStuck : afterALoss);
    game->Wait(2);
    return false;
  }

  void WinTheHeist() {
    Persevere("to win a heist", 60, [&] { return TryHeist("Retry", "Restart"); });
  }

  void TakeTheChestToTheGuildMaster() {
    game->PressWhenReady("GuildMaster");
    game->WaitForScene(scene::kGuildMaster);
    Guild().Settle();
    Guild().OpenFromShelf(0);
    // Holds as long as each win's chest is opened before the next win; a chapter that wins twice
    // without coming here would fail this.
    EXPECT_EQ(StatisticsManager::Instance->statistics.chestsOpened, Wins());
  }

  // From the guild master, and back to him.
  void Rob(int castle) {
    game->PressWhenReady("Map");
    Menus().PlayCastle(castle);
    EXPECT_EQ(HeistDataManager::Instance->currentHeistID, castle);
    WinTheHeist();
    TakeTheChestToTheGuildMaster();
  }

  void RobInTurnUntil(int wins) {
    // With one castle open the loop must end, since Rob either adds a win or throws. IsOpen is
    // asked again at each turn, so a castle that opens on the way joins the round.
    for (int turn = 0; Wins() < wins; ++turn) {
      if (IsOpen(turn % kCastleCount)) Rob(turn % kCastleCount);
    }
  }

  void TurnToTheEquipment() {
    game->Press("OpenEquipment");
    Guild().Settle();
  }

  void VisitTheGuildMaster() {
    Menus().PressOnMainMenu(MainScreen::GuildMaster, "Guildmaster");
    game->WaitForScene(scene::kGuildMaster);
  }

  // The chapters.

  void LearnsTheTradeAndWinsHerFirstChest() {
    TutorialPlayer pupil(*game);
    pupil.BeginAsNewcomer();
    pupil.PlayToEnd();
    WinTheHeist();
    TakeTheChestToTheGuildMaster();
  }

  void UnwrapsTheRopeArrow() {
    ASSERT_FALSE(Owned(kRopeArrow).isUnlocked);
    TurnToTheEquipment();
    Guild().UnlockCard(kRopeArrow);
    EXPECT_TRUE(Owned(kRopeArrow).isUnlocked);
  }

  void RobsBlackManorUntilWolfskullOpens() {
    ASSERT_FALSE(IsOpen(kWolfskull));
    Persevere("to open a castle", 10, [&] {
      Rob(kBlackManor);
      return IsOpen(kWolfskull);
    });
  }

  // That is the water arrow's first task.
  void EscapesEmptyHandedAndClaimsAnUpgrade() {
    TurnToTheEquipment();
    for (const auto& card : GuildPlayer::Carousel().inventoryCards) {
      if (card) Guild().Drag(card, GuildPlayer::Carousel().selectionSlot);
    }
    Rob(kWolfskull);
    // Read after the robbery and just before the claim, so the level's one step up can come from
    // the claim alone.
    const int level = Owned(kWaterArrow).level;
    TurnToTheEquipment();
    Guild().ClaimUpgrade(kWaterArrow);
    EXPECT_EQ(Owned(kWaterArrow).level, level + 1);
  }

  void PacksHerArrows() {
    for (const int id : {kWaterArrow, kRopeArrow}) {
      Guild().Select(id);
      Guild().Drag(GuildPlayer::Carousel().selectionSlot, GuildPlayer::Carousel().inventorySlots[id]);
    }
    EXPECT_EQ(Prefs().GetString(pref::kSelectedEquipmentCards), "0,1");
  }

  // There is one go a day.
  void GetsOnTheDailyList() {
    game->Press("Close");
    Menus().PressOnMainMenu(MainScreen::Map, "Daily");
    Menus().GiveName(kName);
    Persevere("to win a daily heist", 60, [&] {
      if (TryHeist("Quit", "Quit")) return true;
      SleepOnIt();
      Menus().PressOnMainMenu(MainScreen::Map, "Daily");
      return false;
    });
    TakeTheChestToTheGuildMaster();

    game->Press("Close");
    Menus().PressOnMainMenu(MainScreen::Map, "Daily");
    ASSERT_TRUE(ComesToShow(kName));
    game->Wait(1);
    EXPECT_EQ(TimesShown(kName), 2) << "in the list, and as her own score";
    game->PressWhenReady("Close");
    game->Wait(1);
    VisitTheGuildMaster();
  }

  // From the hideout. False when none of today's is within her means.
  bool BuyAContract() {
    for (int slot = 0; slot < Contracts::kSlotCount; ++slot) {
      Menus().ShowContract(slot);
      if (!Driver::FindButton("Unlock")) continue;
      const int goods = PriceOf(slot).Available();
      game->PressWhenReady("Unlock");
      // The price is read from the slot again after the purchase: with 12 goods and a price of 10,
      // 2 must be left.
      EXPECT_EQ(PriceOf(slot).Available(), goods - PriceOf(slot).amount);
      return true;
    }
    return false;
  }

  // Its deck is the same at every go, and some are beyond her.
  bool PlayTheContract() {
    constexpr int kGoes = 5;
    game->PressWhenReady("Play");
    // Runs for goes 1 to 4, where a loss starts the same deck again. The fifth uses Quit, so that
    // a last loss leaves the heist and not a new one running.
    for (int go = 1; go < kGoes; ++go) {
      if (TryHeist("Retry", "Restart")) return true;
    }
    return TryHeist("Quit", "Quit");
  }

  void IsRankedForAContract() {
    game->Press("Close");
    Menus().PressOnMainMenu(MainScreen::Vault, "Hideout");
    ASSERT_TRUE(ComesToShow(Translate("contract.tut")));
    game->PressWhenReady("Close");
    game->Wait(1);
    Persevere("to win a contract", 40, [&] {
      // If nothing could be bought, && stops here and PlayTheContract does not wait for a Play
      // button.
      if (BuyAContract() && PlayTheContract()) return true;
      // Tomorrow brings other thieves, and she makes sure of more goods for them.
      SleepOnIt();
      VisitTheGuildMaster();
      Rob(kBlackManor);
      game->Press("Close");
      Menus().PressOnMainMenu(MainScreen::Vault, "Hideout");
      return false;
    });
    game->PressWhenReady("Quit");
    game->WaitForScene(scene::kHideout);
    EXPECT_TRUE(ComesToShow("You are ahead of 100% of all players."));
    EXPECT_EQ(TimesShown(kName), 2) << "as the best, and as herself";
  }

  void CarriesOnWithAnotherDevice() {
    const CloudSaveState before = CloudSaveManager::Instance->GetCurrentSave();
    InstallOnANewDevice();
    game->PressWhenReady("Yes");
    Menus().PressOnMainMenu(MainScreen::Map, "Map");
    const CloudSaveState after = CloudSaveManager::Instance->GetCurrentSave();
    EXPECT_EQ(after.totalWins, before.totalWins);
    EXPECT_EQ(after.equipmentDataJSON, before.equipmentDataJSON);
    EXPECT_EQ(after.chestDataJSON, before.chestDataJSON);
    EXPECT_EQ(after.stolenGoodsDataJSON, before.stolenGoodsDataJSON);
    // On a new profile this castle starts closed, as RobsBlackManorUntilWolfskullOpens asserts, so
    // playing it shows that the progress came along.
    Menus().PlayCastle(kWolfskull);
  }

 private:
  TempFolder cloud_;
  unsigned heists_ = 0;
};

TEST_P(Career, ANewcomerWorksHerWayUpToAContract) {
  InstallOnANewDevice();
  LearnsTheTradeAndWinsHerFirstChest();
  UnwrapsTheRopeArrow();
  RobsBlackManorUntilWolfskullOpens();
  EscapesEmptyHandedAndClaimsAnUpgrade();
  PacksHerArrows();

  RobInTurnUntil(MainController::kWinsForDaily);
  GetsOnTheDailyList();

  RobInTurnUntil(MainController::kWinsForHideout);
  IsRankedForAContract();

  CarriesOnWithAnotherDevice();
}

// The values become the profile seeds 1000, 2000 and 3000.
INSTANTIATE_TEST_SUITE_P(Seeds, Career, testing::Values(1, 2, 3));

}  // namespace
}  // namespace bw
