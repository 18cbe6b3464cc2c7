/*
 * Fills the result screen's list and keeps its status line in step with the work behind it. Show
 * picks the source by game mode: the local table at once, or a routine that fetches a day's or a
 * contract's list. A won run is uploaded first, and CoWatch reports on that upload and leaves
 * hasUploadFailed_ behind. Unless the upload ends offline, both online paths finish in
 * ShowOnlineList, which reads that flag for the last status, so the upload has to be over before
 * the list is shown.
 */
#include "game/presentation/results/result_score_list.h"

#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/heist/heist_outcome.h"
#include "game/online/score_client.h"
#include "game/online/user.h"
#include "game/presentation/results/highscore_table.h"
#include "game/presentation/results/result_item_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {

void ResultScoreList::Show(const HeistOutcome& outcome, int layer) {
  layer_ = layer;
  const GameMode mode = CurrentGameMode();
  if (mode == GameMode::Normal) return ShowLocalTable();

  const int score = outcome.treasureScore, chest = outcome.chestScore;
  const auto dailyDay = DateTime::Parse(Prefs().GetString(pref::kFixedDailyTime));
  const Contract* contract = ContractsManager::Instance->CurrentContract();
  // Stands while a contract's list loads after a lost run, since that path sets no status of its
  // own. The daily path and the uploads replace it.
  SetStatus("error.load");
  // A day that cannot be parsed ends in the load error below. The routines take their arguments by
  // value, because they run on after Show has returned.
  if (mode == GameMode::Daily && dailyDay) {
    StartRoutine(outcome.hasWon ? CoUploadDailyScore(score, chest, *dailyDay) : CoDisplayDailyScores(*dailyDay));
  } else if (mode == GameMode::Contract && contract) {
    const DateTime day = contract->ListDay();
    StartRoutine(outcome.hasWon ? CoUploadContractScore(score, chest, day, contract->thiefID)
                                : CoDisplayContractScores(day, contract->thiefID));
  } else {
    SetStatus("error.highscores.load");
  }
}

void ResultScoreList::ShowLocalTable() {
  const HighscoreTable table = HighscoreTable::Load(CurrentHeistID());
  // The rank is raised before it is shown, so the first run stored is number 1.
  for (int rank = 0; const Score& run : table.highscores.scores) {
    ResultItemController& row = ResultItemController::Append(*scrollUI, layer_);
    row.ShowRank(++rank);
    row.ShowScore(run.score, run.chest);
    row.ShowEquipment(run.equipmentCardsUsed);
  }
}

Routine ResultScoreList::CoUploadDailyScore(int score, int chest, DateTime day) {
  const ScoreUpload upload = ScoreUpload::Daily(score, chest, day);
  co_await CoWatch(upload);
  // Offline stops here and leaves CoWatch's message standing. A failed upload still loads the
  // list.
  if (upload.state() != ScoreUpload::State::Offline) co_await CoDisplayDailyScores(day);
}

Routine ResultScoreList::CoDisplayDailyScores(DateTime day) {
  SetStatus("error.loading.highscores");
  const auto call = score_client::DailyList(day);
  co_await call.Done();
  // Without an answer the table is empty, so no row is added and the load error is shown.
  const DailyHighscoreTable table = call.Answer().value_or(DailyHighscoreTable{});
  ShowOnlineList(call.WasAnswered(), table.dailyHighscores, &DailyHighscore::userID);
}

Routine ResultScoreList::CoUploadContractScore(int score, int chest, DateTime day, int thiefID) {
  const ScoreUpload upload = ScoreUpload::Contract(score, chest, day, thiefID);
  co_await CoWatch(upload);
  if (upload.state() != ScoreUpload::State::Offline) co_await CoDisplayContractScores(day, thiefID);
}

Routine ResultScoreList::CoDisplayContractScores(DateTime day, int thiefID) {
  const auto call = score_client::ContractList(day, thiefID);
  co_await call.Done();
  const ContractData data = call.Answer().value_or(ContractData{});
  ShowOnlineList(call.WasAnswered(), data.contractHighscores, &ContractHighscore::userid);
}

// The state is read twice: after the probe to choose the message for the wait, and at the end to
// record a failure.
Routine ResultScoreList::CoWatch(ScoreUpload upload) {
  co_await upload.Probed();
  SetStatus(upload.state() == ScoreUpload::State::Offline ? "error.nointernet" : "error.upload");
  co_await upload.Done();
  hasUploadFailed_ = upload.state() == ScoreUpload::State::Failed;
}

// Serves both kinds of row; the member pointer covers the two spellings, userID and userid. A
// missing answer is tested before an empty list, because it leaves the rows empty too.
template <class Row>
void ResultScoreList::ShowOnlineList(bool wasAnswered, const std::vector<Row>& rows, int Row::* userID) {
  for (std::size_t place = 0; place < rows.size(); ++place) {
    const bool isOwn = rows[place].*userID == user::ID();
    if (isOwn) playerRankText->SetText(std::to_string(rows[place].rank) + '.');
    // Goes on instead of stopping, because the player's run may stand below the rows shown and its
    // rank is still wanted above the list.
    if (place >= kMostShownRows) continue;
    ResultItemController& row = ResultItemController::Append(*scrollUI, layer_);
    row.Show(rows[place]);
    if (isOwn) row.MarkAsOwn();
  }
  // A list without the run must not pass for a successful upload.
  if (hasUploadFailed_) return SetStatus("error.upload.failed");
  if (!wasAnswered) return SetStatus("error.highscores.load");
  if (rows.empty()) return SetStatus("error.highscores.empty");
  errorText->SetText("");
}

void ResultScoreList::SetStatus(const char* term) { errorText->SetText(Translate(term)); }

}  // namespace bw
