/*
 * Makes the fuzzers' starting inputs out of the game's own output, so that they have the form
 * which its readers expect. Records plays briefly in a temporary profile, closes the game and
 * reads the rows of its preference database. Replies fills the game's own structures and turns
 * them into JSON, and takes the cloud record from a second, veteran game. Both return one line for
 * each document.
 */
#include "soak/fuzz/documents.h"

#include <fmt/format.h>

#include "engine/platform/database.h"
#include "engine/platform/preference_store.h"
#include "game/online/cloud_save_manager.h"
#include "game/online/highscore_sync_database.h"
#include "game/online/promo/cross_promo_config.h"
#include "game/online/promo/cross_promo_game_info.h"
#include "game/online/score_records.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"
#include "support/bot.h"
#include "support/veteran.h"

namespace bw::soak::documents {
namespace {

// The lines are later joined with newlines and split again, so a newline inside a text would cut
// it in two.
std::string Line(std::string_view name, std::string text) {
  std::erase(text, '\n');
  return fmt::format("{}={}", name, text);
}

void PlayALittle(Driver& game, std::mt19937& dice) {
  StartAsVeteran(game, dice);
  game.Wait(2);
  HeistPlayer player(game);
  player.Stage({"@ Chest1 Exit / . . . / . . ."});
  player.Tap("23");
  player.Move();

  ChooseHeist({.mode = GameMode::Daily});
  // Adding 1 to a remainder of 0 to 9 gives the thieves 1 to 10, and leaves out 0.
  ChooseHeist({.mode = GameMode::Contract, .loadout = "0", .thief = static_cast<ContractThief>(1 + dice() % 10)});
  player.Enter({.castle = static_cast<int>(dice() % kCastleCount), .loadout = "0,4,7"});
  Bot(game).PlayTurn();
  // The same id and name stand in the score tables of Replies, so one row there is the player's
  // own.
  Prefs().SetString(pref::kUserID, "1");
  Prefs().SetString(pref::kUsername, "Magpie");
  records::Save(pref::kHighscoreSyncDatabase, HighscoreSyncDatabase{{{"blackmanor", 1120008000000049999}}});
  records::Save(pref::kContractHighscoreBackup,
                ContractHighscoreBackup{1, "Magpie", 90, 5, 3, {2026, 12, 17}, "", "0/4"});
}

std::string CloudRecord(unsigned seed) {
  std::mt19937 dice(seed);
  Driver game({.seed = seed});
  StartAsVeteran(game, dice);
  CloudSaveState record = CloudSaveManager::Instance->GetCurrentSave();
  record.progress = 1000;
  return ToJson(record);
}

}  // namespace

std::vector<std::string> Records(unsigned seed) {
  const TempFolder profile;
  {
    // This scope ends the game before its database is opened below.
    std::mt19937 dice(seed);
    Driver game({.game = {.dataDir = profile.path()}, .seed = seed});
    PlayALittle(game, dice);
  }
  std::vector<std::string> lines;
  Database stored(profile.path() / "preferences.db", "");
  // In SQL, '''' is a single apostrophe. A stored text 5 becomes '5 while a number 5 stays 5,
  // which lets Stage restore each with its type.
  for (const auto& row : stored.Run("SELECT key, iif(type = 'text', '''', '') || value FROM preferences")) {
    lines.push_back(Line(row.Text(0), row.Text(1)));
  }
  return lines;
}

std::vector<std::string> Replies(unsigned seed) {
  const std::string picture = fmt::format("{}/picture.png", kServer);
  const DailyHighscoreTable daily{{{7, "Wren", 140, 9, 1}, {1, "Magpie", 120, 8, 2}, {9, "Rook", 15, 2, 3}}};
  const ContractData contract{3, {{7, "Wren", 140, 9, 1, "0/4/7"}, {1, "Magpie", 120, 8, 2, "11"}}};
  const CrossPromoGameData game{"Tallow", "A game of candles", picture, "https://shop.invalid/tallow"};
  const CrossPromoConfig promotion{true,
                                   3,
                                   {.android = {picture, game.storeURLAndroid}},
                                   "1.2",
                                   "2026-12-01T00:00:00Z",
                                   "2027-01-01T00:00:00+01:00"};
  // Names with a slash are pages to the code that stages them, and kCloud has none. The mutator
  // pairs lines by position, so one seed must give the same order.
  return {Line("/time.php", DateTime(2026, 12, 17, 12).ToServerTime()),
          Line("/getID.php", "1"),
          Line("/getDailyScoresWithReplay.php", ToJson(daily)),
          Line("/getUserScore.php", ToJson(daily)),
          Line("/getHighscores.php", ToJson(ContractDataObject{contract})),
          Line("/CrossPromoGameDataJson.txt", ToJson(CrossPromoGameInfo{{game, game}})),
          Line("/promotion.json", ToJson(promotion)),
          Line(kCloud, CloudRecord(seed))};
}

}  // namespace bw::soak::documents
