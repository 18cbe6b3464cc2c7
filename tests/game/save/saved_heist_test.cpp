/*
 * Saves heists, kills the game and continues them, then compares the table before and after as
 * text. DescribeTable writes out the state that must come back, so one string comparison covers
 * board, equipment and deck, and a failure shows where they differ. DealWatcher takes that
 * description whenever the stored record changes, because a continued heist resumes from its last
 * deal and not from the frame of the kill. The other tests save by hand and look into the record
 * itself, or damage it.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "game/behaviours/door_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/save/game_state_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/bot.h"
#include "support/game_test.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

std::string StoredText(int castle = 0) { return Prefs().GetString(pref::GameState(GameMode::Normal, castle)); }

std::string Describe(const Card& card) {
  const CardState& state = *card.cardState;
  std::string text = fmt::format("{} {},{} gloves {} steps {}", Name(card.cardType), card.x, card.y,
                                 state.hasClimbingGloves, state.currentSilentSteps);
  // The value goes in only for cards that can look and for chests, so a difference in other cards'
  // values does not fail the comparison.
  if (state.canLook || card.Is(CardType::Chest)) text += fmt::format(" value {}", state.value);
  if (card.Is(CardType::Door)) text += Name(card.Get<DoorBehavior>()->currentLockpickDir);
  if (const auto* sight = card.Get<LookingBehavior>()) {
    for (const LookingDir dir : sight->currentLookingDirs) text += Name(dir);
  }
  return text + '\n';
}

// All that a continued heist must bring back, read from the table itself.
std::string DescribeTable() {
  const GameController& table = Table();
  std::string text =
      fmt::format("gold {} stealth {} turn {} chest {} {} with {}\n", table.gold, table.stealth, table.turn,
                  table.chestCollected, table.chestScore, table.inventoryController->equipmentCardsUsedString);
  for (const Card* card : table.cards.ByColumn()) text += Describe(*card);
  for (const Card* card : table.inventoryCards) {
    // An empty slot is written as a dash, so equipment that moved to another slot does not compare
    // equal.
    text += card ? fmt::format("{}{} ", Name(card->cardType), card->cardState->currentValue) : "- ";
  }
  const DeckState& deck = *table.deckCreator;
  text += fmt::format("\n{} {} {}", deck.totalDeckSize, deck.chestHasSpawned, deck.exitHasSpawned);
  // The cards are written in the order of each pile, so a reshuffled deck counts as a difference.
  for (const Pile& pile : {deck.enemies, deck.torches, deck.obstacles, deck.sneaks, deck.hides, deck.treasures}) {
    text += " |";
    for (const CardString& card : pile) text += ' ' + card.ToString();
  }
  return text;
}

// Notes the table whenever a deal has just been saved.
class DealWatcher : public Component {
 public:
  DealWatcher(int castle, std::string& lastDeal) : castle_(castle), lastDeal_(lastDeal) {}

 private:
  // Runs after the ordinary updates of a frame, so a deal made in one of them is described in the
  // frame that saved it.
  void LateUpdate() override {
    // The right side is bound by reference and read only inside the comparison, after the
    // exchange, so this sets the old text against the new one. As stored_ begins empty, a deal
    // saved before the watcher was added is noted at its first update.
    if (std::exchange(stored_, StoredText(castle_)) != stored_) lastDeal_ = DescribeTable();
  }

  int castle_;
  // Refers to the test's own string, which outlasts the game's restart as the watcher does not.
  std::string& lastDeal_;
  std::string stored_;
};

class SavedHeistTest : public GameTest {
 protected:
  HeistPlayer player() { return HeistPlayer(*game); }

  void KillAndContinue() {
    game->Relaunch(Driver::Exit::Killed);
    game->PressWhenReady("LoadGame");
    game->WaitForScene(scene::kGame);
    player().AwaitTurn();
  }

  // Starts a drag or a move, whichever the dice and the board allow, and does not wait for its end.
  void StartSomething(std::mt19937& dice) {
    const Card* equipment = Table().inventoryCards[dice() % kInventorySlotCount];
    if (equipment && dice() % 2 == 0) {
      // Cells count from 1, hence the 1 added to the draw.
      return game->Drag(Driver::ScreenPosition(equipment), Driver::ScreenPosition(CardAt(1 + dice() % kCellCount)));
    }
    // Random taps may hit cells that cannot join the path or may drop it again, so the attempts
    // are limited and the path can end up shorter than two cards.
    for (int tap = 0; tap < 20 && Table().selectedCards.size() < 2; ++tap)
      player().Tap(CardAt(1 + dice() % kCellCount));
    game->Hold(Driver::ScreenPosition(Table().cardPlayer));
  }
};

TEST_F(SavedHeistTest, AHeistKilledAtAnyFrameGoesOnFromItsLastDeal) {
  int continued = 0;
  // Castle, loadout, bot and kill all follow from the seed, so the one named in a failure brings
  // the same run back.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    NewProfile({.seed = seed});
    std::mt19937 dice(seed);
    const int castle = seed % kCastleCount;
    // Seed 5, for example, gives "1,6,7": one number each from 0 to 3, 4 to 6 and 7 to 11.
    player().Enter({.castle = castle, .loadout = fmt::format("{},{},{}", seed % 4, 4 + seed % 3, 7 + seed % 5)});
    std::string lastDeal;
    Table().gameObject().Add<DealWatcher>(castle, lastDeal);
    Bot bot(*game, seed % 3 == 0 ? Bot::Style::Random : Bot::Style::Careful, seed);
    for (int turns = dice() % 9; turns > 0 && !Table().gameEnd && bot.PlayTurn();) --turns;
    if (!Table().gameEnd) StartSomething(dice);
    // Up to 399 frames, so the kill can fall into a drag, a move, a deal or the quiet after it.
    game->Step(dice() % 400);
    // A finished heist leaves nothing to continue.
    if (Table().gameEnd) continue;

    KillAndContinue();
    EXPECT_EQ(DescribeTable(), lastDeal) << "seed " << seed;
    // The restored table must also be playable, not just look the same.
    bot.PlayTurn();
    ++continued;
  }
  // Seeds whose heist ended early skip the comparison, so at least half of the 24 must have
  // reached it for the test to mean anything.
  EXPECT_GE(continued, 12);
}

TEST_F(SavedHeistTest, KeepsTheStoredFormAndTheMarksOfEquipment) {
  player().Stage({.board = "Torch Guard3_ Dog_ / Owl> Door_* . / Chest4 . @",
                  .slots = "WaterArrow5 BlindingPowder1 FocusPotion3"});
  player().Use(0, CardAt(1));
  player().Use(1, CardAt(4));
  player().Use(2, CardAt(9));
  GameStateManager::Instance->SaveGameState();
  const std::string table = DescribeTable();

  const Json stored = Json::parse(StoredText());
  // Compared character for character, with the mixed spellings of true and false and the order of
  // the keys, which ordered_json preserves.
  EXPECT_EQ(stored["cardData"][0].dump(),
            R"({"cardType":"Torch","cardClass":"Enemy","x":0,"y":0,"value":1,"canIlluminate":"True",)"
            R"("isIlluminated":"False","hasClimbingGloves":"False","turnedByNoiseArrow":"False",)"
            R"("exstinctByWaterArrow":"True","ragePoisonValue":0,"isEnemyThatCanLook":"false","canLook":null,)"
            R"("amountOfLookingDirs":0,"currentLockpickDir":0,"currentLookingDirs":[]})");
  // Cards are stored column by column, so entry 3 is cell 2, the guard staged with 3.
  EXPECT_EQ(stored["cardData"][3]["value"], 3) << "without the dog's strength";
  EXPECT_EQ(stored["inventoryData"]["slot"][1].dump(),
            R"({"hasCard":"false","cardType":"empty","cardClass":"empty","value":0})");

  game->Step();
  KillAndContinue();
  EXPECT_EQ(DescribeTable(), table);
  // The water arrow's darkness and the potion's multiplier came from equipment that is used up, so
  // only the record can bring them back.
  EXPECT_FALSE(CardAt(1).cardState->isIlluminated);
  EXPECT_EQ(Table().cardMultiplier, 3);
}

TEST_F(SavedHeistTest, ADamagedRecordGivesAFreshHeist) {
  player().Stage({.board = "Guard> . . / . . . / . . @", .gold = 77, .slots = "Cloak1"});
  GameStateManager::Instance->SaveGameState();
  const Json sound = Json::parse(StoredText());
  // Changes one place in a copy, so each damaged record differs from the sound one in that place
  // alone.
  const auto with = [&sound](const char* pointer, const Json& value) {
    Json record = sound;
    record[Json::json_pointer(pointer)] = value;
    return record.dump();
  };
  const auto goldAfterLoading = [this](const std::string& text) {
    Prefs().SetString(pref::GameState(GameMode::Normal, 0), text);
    Prefs().Save();
    game->Step();
    KillAndContinue();
    return Table().gold;
  };

  // A fresh heist starts with 0 gold and the saved one had 77, so the gold tells which was loaded.
  // Some of these records are well formed but contradict themselves: with x at 1, the player's
  // data no longer matches the card in cell 9.
  for (const std::string& text : {
           std::string(),
           sound.dump().substr(0, 200),
           with("/playerData/x", 3),
           with("/playerData/x", 1),
           with("/cardData", Json::array()),
           with("/cardData/0/cardType", "Dragon"),
           with("/cardData/1/cardType", "Player"),
           with("/cardData/1/isEnemyThatCanLook", "true"),
           with("/cardData/0/currentLookingDirs/0", "inward"),
           with("/cardData/0/currentLockpickDir", 4),
           with("/cardData/0/value", 2147483647),
           with("/inventoryData/slot/0/cardType", "Guard"),
           with("/inventoryData/slot/3", sound["inventoryData"]["slot"][0]),
           with("/deckData/enemies/0", "Guard"),
       }) {
    EXPECT_EQ(goldAfterLoading(text), 0) << text;
  }
  // The untouched record takes the same way and must load, which shows that the zeros above come
  // from the damage.
  EXPECT_EQ(goldAfterLoading(sound.dump()), 77);
}

}  // namespace
}  // namespace bw
