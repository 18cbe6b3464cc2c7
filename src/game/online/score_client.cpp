/*
 * Each call here sends a request at once and pairs it with a reader, which ServerCall runs on the
 * body only when an answer is asked for and the request succeeded. A reader returns nothing for a
 * body it cannot use, and an empty table for a valid reply without rows, so callers can tell the
 * two apart. Calls about a given day share GetOfDay, while the posts put the day into their form.
 */
#include "game/online/score_client.h"

#include "engine/platform/preference_store.h"
#include "engine/platform/web_client.h"
#include "game/game.h"
#include "game/shell/data/record.h"
#include "game/shell/pref_keys.h"

namespace bw::score_client {
namespace {

// Accepts whatever came, so for these calls a reply without an error is already a success.
std::optional<std::monostate> Ignore(const std::string&) { return std::monostate(); }

std::optional<DateTime> ReadTime(const std::string& body) { return DateTime::ParseServerTime(body); }

// Whitespace around or between the digits is dropped, but any other character spoils the whole
// reply: "12a" and "-5" are refused instead of being read in part.
std::optional<int> ReadUserID(const std::string& body) {
  const std::string digits = WithoutWhitespace(body);
  return digits.find_first_not_of(kDigits) == std::string::npos ? ParseInt(digits) : std::nullopt;
}

std::optional<DailyHighscoreTable> ReadDailyList(const std::string& body) {
  if (Trim(body).empty()) return DailyHighscoreTable();
  std::optional<DailyHighscoreTable> table = FromJson<DailyHighscoreTable>(body);
  // Cut here, so that whoever holds the table never sees more: of 250 rows the first 100 stay.
  if (table && table->dailyHighscores.size() > kMostShownRows) table->dailyHighscores.resize(kMostShownRows);
  return table;
}

std::optional<DailyHighscoreTable> ReadOwnDailyScore(const std::string& body) {
  const std::string text = WithoutWhitespace(body);
  // The server may say in a bare word that the player has no score. That is an answer without
  // rows, not a failure, so it must be caught before the JSON parser sees it.
  return text == "empty" || text == "null" ? DailyHighscoreTable() : ReadDailyList(text);
}

std::optional<ContractData> ReadContractList(const std::string& body) {
  std::optional<ContractDataObject> list = FromJson<ContractDataObject>(WithoutWhitespace(body));
  if (!list) return std::nullopt;
  // Only the wrapper is taken off. The rows are not cut as in the daily list, because RowOf has to
  // search them all and Top limits what is shown.
  return std::move(list->contractData);
}

// Month and day go out without leading zeros, so the third month is "month=3". The path must not
// hold a query of its own, since the question mark is added here.
WebRequest GetOfDay(const std::string& path, DateTime day, const WebFields& more = {}) {
  WebFields query{
      {"year", std::to_string(day.year())}, {"month", std::to_string(day.month())}, {"day", std::to_string(day.day())}};
  query.insert(query.end(), more.begin(), more.end());
  const std::string address = Address(path) + '?' + EncodeFields(query);
  Log(address);
  return Web().Get(address);
}

}  // namespace

// The two parts are joined as they are, so the path brings its own leading slash.
std::string Address(const std::string& path) { return Game::Current().addresses().server + path; }

// Without a network this returns a call that was never sent: it is done at once and counts as not
// answered, so a waiting routine goes straight on.
Errand Probe() { return Web().IsReachable(Game::Current().addresses().probe) ? Ping() : Errand(); }

Errand Ping() {
  // The probe page may be any page at all, and some are large.
  constexpr std::size_t kMostPageBytes = 8 << 20;
  return {Web().Get(Game::Current().addresses().probe, {.mostBytes = kMostPageBytes}), Ignore};
}

ServerCall<DateTime> ServerTime() { return {Web().Get(Address("/time.php")), ReadTime}; }

ServerCall<int> NewUserID() { return {Web().Get(Address("/id/getID.php")), ReadUserID}; }

ServerCall<DailyHighscoreTable> DailyList(DateTime day) {
  return {GetOfDay("/Brasswick/Daily/getDailyScoresWithReplay.php", day), ReadDailyList};
}

ServerCall<DailyHighscoreTable> OwnDailyScore(DateTime day) {
  return {GetOfDay("/Brasswick/Daily/getUserScore.php", day, {{"id", Prefs().GetString(pref::kUserID)}}),
          ReadOwnDailyScore};
}

ServerCall<ContractData> ContractList(DateTime day, int thiefID) {
  return {GetOfDay("/Brasswick/contracts/getHighscores.php", day, {{"thiefid", std::to_string(thiefID)}}),
          ReadContractList};
}

Errand PostDailyScore(int score, int chest, DateTime day) {
  const WebFields form{
      {"userid", Prefs().GetString(pref::kUserID)},
      {"username", Prefs().GetString(pref::kUsername)},
      {"score", std::to_string(score)},
      {"chest", std::to_string(chest)},
      {"date", day.ToServerDate()},
      {"replay", ""},
  };
  return {Web().Post(Address("/Brasswick/Daily/uploadDailyScoreWithReplay.php"), form), Ignore};
}

Errand PostContractScore(const ContractHighscoreBackup& result, bool updateScore) {
  const WebFields form{
      {"userid", std::to_string(result.userid)},
      {"username", result.username},
      {"score", std::to_string(result.score)},
      {"chest", std::to_string(result.chest)},
      {"date", result.date.ToServerDate()},
      {"thiefid", std::to_string(result.thiefID)},
      {"replay", result.replay},
      {"updateScore", updateScore ? "True" : "False"},
      {"equipmentCards", result.equipmentCards},
  };
  return {Web().Post(Address("/Brasswick/contracts/uploadContractScoreWithReplay.php"), form), Ignore};
}

}  // namespace bw::score_client
