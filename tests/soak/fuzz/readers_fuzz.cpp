// Every reader alone, which is thousands of times faster than through the game.
#include "engine/graphics/bitmap.h"
#include "engine/graphics/image.h"
#include "engine/platform/url.h"
#include "game/frontend/contracts/contract_price.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/heist/deck/seeded_deck.h"
#include "game/heist/save/game_state.h"
#include "game/online/cloud_save_state.h"
#include "game/online/highscore_sync_database.h"
#include "game/online/promo/cross_promo_config.h"
#include "game/online/promo/cross_promo_game_info.h"
#include "game/online/score_records.h"
#include "game/presentation/results/highscore_table.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/data/treasure_data_manager.h"
#include "soak/fuzz/documents.h"
#include "soak/fuzz/fuzzer.h"

namespace bw::soak {
namespace {

// Whether it takes the text. What it takes must survive being saved and read again.
using Reader = bool (*)(const std::string& text);

template <class Record>
bool ReadRecord(const std::string& text) {
  // Compares the first saved text with the second, not with the input, which may differ in spacing
  // or order and still be valid. If the reader refuses what was just saved, value() throws, which
  // counts as a failure too.
  const std::optional<Record> record = FromJson<Record>(text);
  if (!record) return false;
  const std::string saved = ToJson(*record);
  if (ToJson(FromJson<Record>(saved).value()) != saved) throw std::runtime_error("saving changes " + saved);
  return true;
}

bool ReadPlainText(const std::string& text) {
  for (const auto parse : {DateTime::Parse, DateTime::ParseServerTime, DateTime::ParseServerDate, DateTime::ParseUtc}) {
    // Adding a day and printing it tries the arithmetic on extreme dates. The results here are
    // dropped, since a failure shows itself by throwing or by reporting a problem.
    if (const std::optional<DateTime> moment = parse(text)) moment->AddDays(1).ToString();
  }
  ParseLoadout(text);
  ParseVersion3(text);
  ContractPrice::Parse(text);
  Url::Parse(text);
  Image::Decode(text, 256);
  // Matters only when FuzzReaders sorts the samples: texts that look like JSON are left to the
  // record readers. Read ignores it.
  return !text.starts_with('{');
}

// ReadPlainText has index 0 and the records follow in the order of the list, so a new entry in the
// middle gives kept inputs another reader.
template <class... Records>
constexpr std::array<Reader, sizeof...(Records) + 1> kReadersOf{ReadPlainText, ReadRecord<Records>...};
constexpr auto& kReaders =
    kReadersOf<Heists, Thieves, Equipment, Chests, Treasures, StolenGoods, Statistics, GameState, SeededDeckObj,
               Contracts, HighscoreTable, HighscoreSyncDatabase, ContractHighscoreBackup, CloudSaveState,
               DailyHighscoreTable, ContractDataObject, CrossPromoConfig, CrossPromoGameInfo>;

// An input's first byte chooses its reader.
void Read(const std::string& input) {
  // The cast keeps bytes above 127 from turning negative. With 19 readers, byte 200 chooses 200 %
  // 19 = 10, which is Contracts.
  if (!input.empty()) kReaders[static_cast<unsigned char>(input[0]) % kReaders.size()](input.substr(1));
}

}  // namespace

Tally FuzzReaders(const Batch& batch) {
  // Texts for the plain reader that the documents may lack.
  std::vector<std::string> texts{Bitmap({4, 4}).EncodePng(), "https://user@[::1]:80/a?b#c", "2026-12-17T12:00:00+01:00",
                                 "10/3,0|2"};
  for (const auto& lines : {documents::Records(batch.seed), documents::Replies(batch.seed)}) {
    // Drops the name, and the apostrophe that marks a text: both a='x and a=x give x.
    for (const std::string& line : lines)
      texts.push_back(line.substr(line.find('=') + (line.find("='") == line.npos ? 1 : 2)));
  }
  std::vector<std::string> samples;
  // Tries every text on every reader and keeps those it takes. The prefix is the reader's own
  // index, so Read later leads each sample back to the same reader.
  for (char number = 0; const Reader reader : kReaders) {
    const std::size_t before = samples.size();
    for (const std::string& text : texts) {
      if (reader(text)) samples.push_back(number + text);
    }
    // A reader without a sample would hardly get past its first check, so a missing one stops the
    // run at once.
    if (samples.size() == before) throw std::runtime_error("no sample for reader " + std::to_string(number));
    ++number;
  }
  // Seven changes in eight are blind. They can also hit the first byte, which hands the text to
  // another reader.
  const auto mutate = [](std::string& input, std::mt19937& dice) {
    (dice() % 8 ? MutateBytes : MutateJson)(input, dice);
  };
  Fuzz({samples, Read, mutate}, batch);
}

}  // namespace bw::soak
