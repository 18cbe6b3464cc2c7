/*
 * Maps the score rows to their JSON keys and answers questions about a contract's list. The keys
 * must match the server's spelling, which differs between the lists: "userID" in the daily one,
 * "userid" in a contract's.
 */
#include "game/online/score_records.h"

#include "game/shell/data/loadout.h"
#include "game/shell/data/record.h"

namespace bw {

void DailyHighscore::Fields(RecordIO& io) {
  io.Quoted("userID", userID).Optional("username", username);
  io.Quoted("dailyScore", dailyScore).Quoted("dailyChest", dailyChest).Quoted("rank", rank);
}

void DailyHighscoreTable::Fields(RecordIO& io) { io.Field("dailyHighscores", dailyHighscores); }

// The parser gets commas in place of the slashes, so "3/17/5" is handed over as "3,17,5".
std::vector<int> ContractHighscore::Loadout() const { return ParseLoadout(Replace(equipmentCards, "/", ",")); }

void ContractHighscore::Fields(RecordIO& io) {
  io.Field("userid", userid).Optional("username", username).Field("score", score).Field("chest", chest);
  io.Field("rank", rank).Optional("equipmentCards", equipmentCards);
}

// A view into the vector, not a copy, so it is valid only while the rows stay unchanged. An empty
// list gives an empty span.
std::span<const ContractHighscore> ContractData::Top() const {
  return {contractHighscores.data(), std::min(contractHighscores.size(), kMostShownRows)};
}

const ContractHighscore* ContractData::RowOf(std::optional<int> userid) const {
  const ContractHighscore* found = nullptr;
  for (const ContractHighscore& row : contractHighscores) {
    // An absent ID equals no row, so the result is then null. The loop runs on after a match,
    // which lets a later row replace it.
    if (row.userid == userid) found = &row;
  }
  return found;
}

void ContractData::Fields(RecordIO& io) {
  io.Optional("players", players).Field("contractHighscores", contractHighscores);
}

void ContractDataObject::Fields(RecordIO& io) { io.Field("contractData", contractData); }

void ContractHighscoreBackup::Fields(RecordIO& io) {
  io.Field("userid", userid).Field("username", username).Field("score", score).Field("chest", chest);
  // The date is converted by a pair of functions, one for each direction, which must agree on the
  // format or a kept run could not be read back.
  io.Field("thiefID", thiefID).Quoted("date", date, std::mem_fn(&DateTime::ToServerDate), DateTime::ParseServerDate);
  io.Optional("replay", replay).Field("equipmentCards", equipmentCards);
}

}  // namespace bw
