/*
 * Takes a won run to the score server in coroutines that write their progress into one shared
 * State, which the ScoreUpload handle reads. Each routine holds its own shared_ptr to that State,
 * so it can finish after the handle is gone. Both uploads probe the connection first; a contract
 * run then fetches the list and is posted only if it beats the player's own row.
 * CoResendContractBackup takes the same submit step without the probe.
 */
#include "game/online/score_upload.h"

#include "engine/platform/preference_store.h"
#include "game/online/game_service_manager.h"
#include "game/online/score_client.h"
#include "game/online/user.h"
#include "game/shell/data/loadout.h"
#include "game/shell/data/record_store.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

using State = ScoreUpload::State;
using SharedState = std::shared_ptr<State>;

Routine CoCheckInternet(SharedState state) {
  const auto probe = score_client::Probe();
  co_await probe.Done();
  *state = probe.WasAnswered() ? State::Uploading : State::Offline;
}

Routine CoAwaitPost(SharedState state, score_client::Errand post) {
  co_await post.Done();
  post.LogReply();
  *state = post.WasAnswered() ? State::Accepted : State::Failed;
}

Routine CoSubmitContract(SharedState state, ContractHighscoreBackup result) {
  const auto call = score_client::ContractList(result.date, result.thiefID);
  co_await call.Done();
  call.LogReply();
  const std::optional<ContractData> list = call.Answer();
  // Without the list there is no telling whether the player already has a better row, so nothing
  // is posted and the run counts as Failed.
  if (!list) {
    *state = State::Failed;
    co_return;
  }
  const ContractHighscore* own = list->RowOf(result.userid);
  // Pairs compare the score first and the chest on a tie: against an own row of 500 and 2, a run
  // of 500 and 3 is posted, while one of 500 and 2 is not.
  if (own && std::pair(result.score, result.chest) <= std::pair(own->score, own->chest)) {
    *state = State::Accepted;
    co_return;
  }
  co_await CoAwaitPost(state, score_client::PostContractScore(result, own != nullptr));
}

void BackupCurrentContractResult(const ContractHighscoreBackup& result) {
  records::Save(pref::kContractHighscoreBackup, result);
}

Routine CoUploadDaily(SharedState state, int score, int chest, DateTime day) {
  co_await CoCheckInternet(state);
  if (*state == State::Uploading) co_await CoAwaitPost(state, score_client::PostDailyScore(score, chest, day));
}

Routine CoUploadContract(SharedState state, ContractHighscoreBackup result) {
  co_await CoCheckInternet(state);
  if (*state == State::Uploading) co_await CoSubmitContract(state, result);
  if (*state != State::Accepted) BackupCurrentContractResult(result);
}

}  // namespace

ScoreUpload ScoreUpload::Daily(int score, int chest, DateTime day) {
  ScoreUpload upload;
  GameServiceManager::Instance->StartRoutine(CoUploadDaily(upload.state_, score, chest, day));
  return upload;
}

ScoreUpload ScoreUpload::Contract(int score, int chest, DateTime day, int thiefID) {
  // Read and written anew, since a server may refuse a whole run for one entry that is no equipment.
  const std::string loadout =
      FormatLoadout(ParseLoadout(ThiefDataManager::Instance->thieves.thief.at(thiefID).selectedEquipmentCards));
  // Commas in the loadout become slashes, so "a,b" is sent as "a/b", and a player without an ID is
  // entered as 0.
  const ContractHighscoreBackup result{.userid = user::ID().value_or(0),
                                       .username = Prefs().GetString(pref::kUsername),
                                       .score = score,
                                       .chest = chest,
                                       .thiefID = thiefID,
                                       .date = day,
                                       .equipmentCards = Replace(loadout, ",", "/")};
  ScoreUpload upload;
  GameServiceManager::Instance->StartRoutine(CoUploadContract(upload.state_, result));
  return upload;
}

Until ScoreUpload::Probed() const {
  // The condition reads through `this`, so the object has to stay where it is while a routine
  // waits on it.
  return {[this] { return state() != State::Probing; }};
}

Until ScoreUpload::Done() const {
  return {[this] { return state() != State::Probing && state() != State::Uploading; }};
}

Routine CoResendContractBackup() {
  // Taken before the first wait, so that it can be told afterwards whether the record is still the
  // one that was sent.
  const std::string sent = records::StoredText(pref::kContractHighscoreBackup);
  const auto backup = records::Load<ContractHighscoreBackup>(pref::kContractHighscoreBackup);
  if (!backup) co_return;
  const auto state = std::make_shared<State>(State::Uploading);
  co_await CoSubmitContract(state, *backup);
  // A newer run may have taken its place meanwhile.
  if (*state == State::Accepted && records::StoredText(pref::kContractHighscoreBackup) == sent) {
    records::StoreText(pref::kContractHighscoreBackup, "");
  }
}

}  // namespace bw
