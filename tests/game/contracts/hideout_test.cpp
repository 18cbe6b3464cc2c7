/*
 * Tests the hideout, where contracts are bought with stolen goods, played and ranked, on a fixed
 * day whose three offers are known. Enter writes the chosen slot and the goods and opens the
 * scene, UnlockTheHare builds on it to buy slot 1, and AnswerWithPlayers replaces the server's
 * list with one of a chosen length. The tests then press buttons and read the texts on screen, or
 * reach into the controllers where the order of single frames matters. Join begins a fresh player,
 * while Enter by itself stays in the running game.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/frontend/hideout/contracts_highscore_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/online/score_upload.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/menu/back_key_target.h"
#include "online_test.h"

namespace bw {
namespace {

using namespace std::chrono_literals;
using testing::IsSupersetOf;

// On this day the board offers the Crab for 35 from castle 1, the Hare for 10 from castle 0, and the Lynx for 20 from
// castle 3.
const DateTime kDay(2024, 3, 17, 12);
// The Hare's deck of that day, the same for every player and every version of the game.
constexpr char kHaresDeck[] =
    R"({"seededDeck":{"enemyCards":[{"type":"Guard","value":"1","amount":"9"},{"type":"Dog","value":"1","amount":"1"},)"
    R"({"type":"Owl","value":"1","amount":"1"},{"type":"Warden","value":"1","amount":"3"},)"
    R"({"type":"Overseer","value":"1","amount":"2"},{"type":"Traitor","value":"1","amount":"1"}],)"
    R"("obstacleCards":[{"type":"Torch","value":"1","amount":"7"},{"type":"Door","value":"0","amount":"2"},)"
    R"({"type":"NoiseTrap","value":"0","amount":"0"},{"type":"AlarmTrap","value":"0","amount":"2"},)"
    R"({"type":"LightTrap","value":"0","amount":"0"}],)"
    R"("skillCards":[{"type":"Sneak","value":"1","amount":"4"},{"type":"Sneak","value":"2","amount":"3"},)"
    R"({"type":"Hide","value":"0","amount":"2"}],"treasureCards":[{"type":"Treasure","value":"1","amount":"3"}],)"
    R"("seededEquipmentCards":[{"type":"Cloak","value":"6"},{"type":"Boots","value":"2"},)"
    R"({"type":"GuildSymbol","value":"5"}]}})";

class Hideout : public OnlineTest {
 protected:
  Hideout() {
    serverNow = kDay;
    Join({.now = kDay});
  }

  // With enough for the Hare, and one short for the Lynx.
  void Enter(int slot) {
    Prefs().SetInt(pref::kLastSelectedContract, slot);
    // This record counts if the goods have not been loaded yet. In a game that is already running
    // the goods in memory stand, as in WaitsForTheDaysContractsAndSellsOnlyWhatIsAffordable.
    Prefs().SetString(pref::kStolenGoodsData, R"({"stolenGoods":[{"value":13,"heistID":0},{"value":19,"heistID":3}]})");
    game->GoToScene(scene::kHideout);
    game->Wait(4);
  }

  void UnlockTheHare() {
    Enter(1);
    game->Press("Unlock");
  }

  // The players have the IDs from 1, in the order of their ranks.
  void AnswerWithPlayers(int count, const std::string& name = "P", const std::string& equipment = "") {
    std::string rows;
    for (int id = 1; id <= count; ++id) {
      // Scores fall as ranks rise, 899 for ID 1 and 898 for ID 2, and each row but the first
      // brings its own comma. The name and equipment go into the JSON unescaped, so a caller must
      // pass text that is already valid inside a JSON string.
      rows += fmt::format(R"({}{{"userid":{},"username":"{}{}","score":{},"chest":1,"rank":{},"equipmentCards":"{}"}})",
                          id > 1 ? "," : "", id, name, id, 900 - id, id, equipment);
    }
    server.Answer("getHighscores", {R"({"contractData":{"contractHighscores":[)" + rows + "]}}"});
  }

  static int Goods(int castle) { return StolenGoodsManager::Instance->GetTotalAmountOfStolenGoodsFromHeist({castle}); }
  static int SandFrame() { return FindObject("hideoutHourglass")->Get<Clip>()->currentFrame(); }
};

TEST_F(Hideout, TwoPlayersPayEquipPlayAndAreRanked) {
  UnlockTheHare();
  // The 13 goods from castle 0 less the price of 10.
  EXPECT_EQ(Goods(0), 3);
  EXPECT_FALSE(Driver::FindButton("Play")) << "a double tap would start the heist";
  EXPECT_EQ(TimesShown("Time left\n23h 59m 59s"), 1);
  game->PressWhenReady("Equipment");
  game->WaitForScene(scene::kGuildMaster);
  game->PressWhenReady("Close");
  game->WaitForScene(scene::kHideout);
  game->PressWhenReady("Play");
  game->PressWhenReady("Cancle");
  EXPECT_EQ(Prefs().GetString(pref::kUserID), "");
  game->PressWhenReady("Play");
  MenuPlayer(*game).GiveName("Wren");
  game->Back();
  game->WaitForScene(scene::kGame);
  EXPECT_EQ(ActiveContractThief(), ContractThief::GrowingEquipment);
  WinWith(50);

  // This one plays on the next day, with the deck and the list of the day of the unlocking.
  Join({.now = kDay});
  UnlockTheHare();
  // Noon plus 20 hours is 08:00 on the next date, still inside the 24 hours that the contract
  // runs.
  game->SkipTime(20h);
  game->PressWhenReady("Play");
  MenuPlayer(*game).GiveName("Rook");
  game->WaitForScene(scene::kGame);
  EXPECT_EQ(Prefs().GetString(pref::kContractDeck), kHaresDeck);
  WinWith(30);
  game->PressWhenReady("Quit");
  game->WaitForScene(scene::kHideout);
  ASSERT_TRUE(ComesToShow("Wren"));
  // Rook's 30 comes after Wren's 50, and the last of two is ahead of nobody.
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"2.", "Rook", "You are ahead of 0% of all players."}));
}

TEST_F(Hideout, WaitsForTheDaysContractsAndSellsOnlyWhatIsAffordable) {
  game->Start();
  scenes::LoadAsync(scene::kHideout);
  game->Step(2);
  ASSERT_FALSE(ContractsManager::Instance->hasGenerated());
  EXPECT_EQ(TimesShown(Translate("error.load")), 1);

  game->Wait(2);
  StolenGoodsManager::Instance->Add(19, 3);
  StolenGoodsManager::Instance->Add(10, 0);
  Enter(2);
  EXPECT_EQ(TimesShown("19/20"), 1);
  EXPECT_FALSE(Driver::FindButton("Unlock") || Driver::FindButton("Left"));

  // Right goes from slot 2 to slot 1: the buttons run against the slot numbers, which is also why
  // slot 2 has no Left.
  game->Press("Right");
  // Spent after the button has shown.
  StolenGoodsManager::Instance->RemoveAmountOfStolenGoodsFromHeist(1, 0);
  game->PressWhenReady("Unlock");
  // The 10 goods added above less the 1 removed. That is below the price of 10, so the press must
  // take nothing.
  EXPECT_EQ(Goods(0), 9);
  EXPECT_FALSE(Driver::FindButton("Play") || Driver::FindButton("Unlock"));

  // Only a damaged record holds a debt.
  StolenGoodsManager::Instance->Add(std::numeric_limits<int>::min(), 3);
  Enter(2);
  EXPECT_EQ(TimesShown("0/20"), 1);
}

TEST_F(Hideout, CountsDownAndThenRenewsTheWholeBoard) {
  UnlockTheHare();
  // Moves the clock and then leaves slot 1 and returns to it, so that the slot is drawn for the
  // new time.
  const auto comeBackAfter = [&](DateTime::Duration span) {
    game->SkipTime(span);
    game->PressWhenReady("Left");
    game->PressWhenReady("Right");
  };
  comeBackAfter(-5h);
  EXPECT_EQ(SandFrame(), 1);
  // Five hours back and eleven forward make six since the unlocking, a quarter of the 24.
  comeBackAfter(11h);
  EXPECT_EQ(SandFrame(), 25);
  // With the six hours before, this leaves 3 min 30 s less the seconds already played, so both
  // texts are still to come.
  game->SkipTime(18h - 3min - 30s);
  for (const char* left : {"Time left\n03m 07s", "Time left\n09s"}) {
    EXPECT_TRUE(game->WaitUntil([&] { return TimesShown(left) == 1; }, 200)) << left;
  }

  // Longer than the 9 s left, so the contract has run out and the board must show the offers of
  // the next day.
  game->Wait(13);
  EXPECT_FALSE(Driver::FindButton("Play"));
  for (const int thief : ContractsManager::GeneratePossibleContracts(kDay.AddDays(1))) {
    EXPECT_EQ(TimesShown(ThiefName(thief)), 1) << thief;
  }
}

// Each language has its own units, punctuation and order; `|` is where a Japanese or Chinese line may break.
TEST_F(Hideout, EachLanguageSaysThePriceTheTimeLeftAndTheRankInItsOwnWords) {
  struct Words {
    const char* language;
    const char* price;
    const char* timeLeft;
    const char* rank;
  };
  const Words table[] = {
      {"English", "Steal goods worth 20\nfrom Castle Redeye.", "Time left\n23h 59m 59s",
       "You are ahead of 100% of all players."},
      {"German", "Beschaffe Diebesgut im Wert von 20\naus Burg Rotauge.",
       "Verbleibende Zeit\n23\u00a0h 59\u00a0min 59\u00a0s", "Du bist besser als 100\u00a0% aller Spieler."},
      {"Spanish", "Consigue botín por valor de 20.\nOrigen: Castillo Ojo Rojo.",
       "Tiempo restante\n23\u00a0h 59\u00a0min 59\u00a0s", "Superas al 100\u00a0% de los jugadores."},
      {"Russian", "Добудь краденого на сумму 20.\nОткуда: Замок Красный Глаз.",
       "Осталось\n23\u00a0ч 59\u00a0мин 59\u00a0с", "Ты лучше, чем 100\u00a0% игроков."},
      {"Japanese", "必要な盗品：|数値の合計20\n入手先：赤眼城", "残り時間\n23時間|59分|59秒",
       "全プレイヤーの|100%を|上回っている。"},
      {"ChineseSimplified", "需要|数值总计20的赃物，\n来自赤眼堡。", "剩余时间\n23小时|59分|59秒",
       "你超过了|100%的玩家。"},
  };
  for (const Words& words : table) {
    SCOPED_TRACE(words.language);
    Join({.now = kDay});
    Prefs().SetString(pref::kLanguage, words.language);
    Prefs().SetString(pref::kUserID, "1");
    AnswerWithPlayers(1);
    Enter(2);
    // The table's | stands for kPhraseEnd, so the one is swapped for the other before the
    // comparison; a row without | stays as it is.
    EXPECT_EQ(TimesShown(Replace(words.price, "|", kPhraseEnd)), 1);
    UnlockTheHare();
    EXPECT_EQ(TimesShown(Replace(words.timeLeft, "|", kPhraseEnd)), 1);
    EXPECT_EQ(TimesShown(Replace(words.rank, "|", kPhraseEnd)), 1);
  }
}

TEST_F(Hideout, FindsThePlayerFarDownALongList) {
  AnswerWithPlayers(150);
  // The percentage comes from the players behind: rank 60 has 90 of 150 behind it, which is 60%,
  // and rank 140 has 10, whose 6.7% is shown as 7.
  for (const auto& [id, percent] : {std::pair{1, 100}, {60, 60}, {140, 7}}) {
    Prefs().SetString(pref::kUserID, std::to_string(id));
    Enter(0);
    EXPECT_EQ(TimesShown(fmt::format("You are ahead of {}% of all players.", percent)), 1) << id;
  }
  game->Press("Highscore");
  game->Wait(3);
  EXPECT_EQ(TimesShown("P140"), 2);
  EXPECT_EQ(FindObject("window")->FindChild("content")->children().size(), 100u);
}

TEST_F(Hideout, TheListsCoverThreeDaysAndTakeAnyRow) {
  // The name carries 300 letters, markup and an escaped control character, and the equipment holds
  // a letter and a negative number among its eight entries; such rows must not stop the list.
  AnswerWithPlayers(3, std::string(300, 'W') + "<b>\\u0007", "3/99/x/-1/4/5/6/7");
  Enter(0);
  game->Press("Highscore");
  game->Wait(1.2);
  const std::size_t asked = server.Requests("getHighscores").size();
  game->Press("Contract1");
  game->Step(3);
  EXPECT_EQ(server.Requests("getHighscores").size(), asked);

  game->PressWhenReady("Older");
  game->PressWhenReady("Older");
  game->PressWhenReady("Contract2");
  game->Wait(1);
  EXPECT_FALSE(Driver::FindButton("Older"));
  const int thief = ContractsManager::GeneratePossibleContracts(kDay.AddDays(-2))[2];
  EXPECT_THAT(server.Requests("getHighscores").back().target,
              testing::EndsWith(fmt::format("day=15&thiefid={}", thief)));

  // Of two requests on their way, only the later may settle.
  auto& list = *FindObject(menu_name::kContractHighscore)->Get<ContractsHighscoreUIController>();
  int settled = 0;
  list.onSettled.Connect(list, [&settled] { ++settled; });
  // Both are asked for without a frame in between, the older day first, so the first is overtaken
  // while on its way.
  for (const int daysAgo : {1, 0}) list.UpdateContract(kDay.AddDays(-daysAgo), thief);
  game->Wait(1);
  EXPECT_EQ(settled, 1);

  game->Back();
  game->PressWhenReady("Back");
  game->WaitForScene(scene::kMain);
}

TEST_F(Hideout, ALateListNeverShowsUnderAnotherContract) {
  Enter(0);
  auto& board = *FindObject("shakeAnchor")->GetInChildren<ContractsMenuController>().at(0);
  AnswerWithPlayers(1);
  // Each request takes a frame: the first slot's list arrives with the second slot's probe.
  for (const int slot : {1, 2}) {
    board.ShowSlot(slot, false);
    game->Step();
  }
  // The first slot's list has arrived by now and must be dropped; one frame later the second
  // slot's own list comes and is shown.
  EXPECT_EQ(TimesShown("P1"), 0);
  game->Step();
  EXPECT_EQ(TimesShown("P1"), 1);
}

TEST_F(Hideout, LeavingWhileAnIDIsFetchedKeepsThePlayerUnknown) {
  UnlockTheHare();
  game->Wait(3);
  game->FingerDown(Driver::FindButton("Play").value().position);
  // The back key arrives between the finger's down and up on Play, so the ID request goes out
  // while the scene is being left, and its reply must not be stored.
  Input().Push({InputEvent::Kind::Back});
  game->FingerUp();
  game->WaitForScene(scene::kMain);
  EXPECT_EQ(server.Requests("getID").size(), 1u);
  EXPECT_EQ(Prefs().GetString(pref::kUserID), "");
}

TEST_F(Hideout, StaysUsableWhateverTheServerDoes) {
  UnlockTheHare();
  for (const ServerFault fault : kServerFaults) {
    SCOPED_TRACE(fault);
    Break(".php", fault);
    game->PressWhenReady("Left");
    game->PressWhenReady("Right");
    game->PressWhenReady("Play");
    game->PressWhenReady("Highscore");
    EXPECT_EQ(TimesShown(Translate("error.highscores.load")), 3);
    EXPECT_EQ(Prefs().GetString(pref::kUserID), "");
    game->Wait(3);
    EXPECT_EQ(TimesShown(Translate("error.highscores.load")), 5);
    game->PressWhenReady("Close");
  }
}

TEST_F(Hideout, SendsARunThatCouldNotBeUploaded) {
  game->Start();
  Prefs().SetString(pref::kUserID, server.IssueID());
  Prefs().SetString(pref::kUsername, "Wren");
  Break("/contracts/", ServerFault::Error500);
  // The upload fails, so the run has to wait in the backup preference. The thief with ID 8 is in
  // slot 1, so Enter(1) opens the list that the run belongs to.
  ScoreUpload::Contract(41, 3, kDay, 8);
  game->Wait(1);
  Mend();
  Enter(1);
  EXPECT_EQ(Prefs().GetString(pref::kContractHighscoreBackup), "");
  EXPECT_EQ(TimesShown("41"), 2);
}

TEST_F(Hideout, ExplainsItselfOnceShowsTheCollectionAndTakesItsMusicAlong) {
  Prefs().SetBool(pref::kContractTutDone, false);
  Prefs().SetString(pref::kStolenGoodCollectionData,
                    R"({"stolenGoods":[{"value":3,"heistID":0},{"value":20,"heistID":0}]})");
  Enter(0);
  EXPECT_EQ(TimesShown(Translate("contract.tut")), 1);
  Enter(0);

  // The position is kept because the second tap must land on the same spot even if the first has
  // already taken the button away.
  const Vec2 button = Driver::FindButton("StolenGoods").value().position;
  game->Tap(button);
  game->Tap(button);
  game->Wait(3);
  EXPECT_THAT(Driver::Texts(), IsSupersetOf({"13", "0", "0", "19", "3"}));
  const auto isCover = [](const Sprite* sprite) { return sprite->spriteName() == "pack"; };
  EXPECT_EQ(std::ranges::count_if(FindObject("shakeAnchor")->GetInChildren<Sprite>(), isCover), 15);
  game->Press("Close");
  game->Wait(1);
  EXPECT_TRUE(Driver::FindButton("StolenGoods") && Audio().IsPlaying("hideoutTheme"));

  game->Back();
  game->WaitForScene(scene::kMain);
  EXPECT_FALSE(Audio().IsPlaying("hideoutTheme"));
}

}  // namespace
}  // namespace bw
