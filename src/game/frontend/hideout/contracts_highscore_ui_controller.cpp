/*
 * Requests one contract's scores and shows them, or a status text in the place of the list and of
 * the player's row. A new request stops the one before it, so only the latest fills the menu.
 * onSettled follows a failed call as well as a good one, since the menu waits for it to free its
 * buttons.
 */
#include "game/frontend/hideout/contracts_highscore_ui_controller.h"

#include "engine/graphics/build.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/frontend/hideout/contracts_score_item_controller.h"
#include "game/online/score_client.h"
#include "game/online/user.h"

namespace bw {
namespace {

constexpr int kLastRank = 100;
constexpr float kRowHeight = 120;

}  // namespace

void ContractsHighscoreUIController::UpdateContract(DateTime day, int thiefID) {
  request_.Stop();
  request_ = StartRoutine(CoRequestContractData(day, thiefID));
}

Routine ContractsHighscoreUIController::CoRequestContractData(DateTime day, int thiefID) {
  ShowStatus("error.load");
  const auto call = score_client::ContractList(day, thiefID);
  co_await call.Done();
  if (const std::optional<ContractData> list = call.Answer()) {
    ShowList(*list);
  } else {
    ShowStatus("error.highscores.load");
  }
  onSettled.Emit();
}

void ContractsHighscoreUIController::ShowStatus(std::string_view term) {
  for (const Ref<GameObject>& item : std::exchange(scoreItems, {})) Destroy(item);
  scrollUI->Stop();
  scrollUI->SetOffset(0);
  scrollUI->contentLength = 0;
  loadText->SetText(Translate(term));
  playerLoadText->SetText(Translate(term));
}

void ContractsHighscoreUIController::ShowList(const ContractData& list) {
  const auto addRow = [this](const ContractHighscore& row, GameObject& parent, float y) {
    ContractsScoreItemController& item = AddContractsScoreItem(parent, {0, y}, loadText->sortingOrder);
    item.ShowInMenu(row);
    scoreItems.emplace_back(item.gameObject());
  };
  // Clears the old rows and sets the text for having no score. Each half then blanks its own text
  // if it has a row.
  ShowStatus("contract.notopscore");
  for (const ContractHighscore& row : list.Top()) {
    // The count grows with each row added, so the rows stand at -80, -200, -320 and so on.
    if (row.rank <= kLastRank) addRow(row, *scrollUI->content, -80 - kRowHeight * scoreItems.size());
  }
  // Taken before the player's own row joins scoreItems, which would make the list one row too
  // long. Three rows give 380.
  scrollUI->contentLength = kRowHeight * scoreItems.size() + 20;
  if (!scoreItems.empty()) loadText->SetText("");

  if (const ContractHighscore* own = list.RowOf(user::ID())) {
    playerLoadText->SetText("");
    // The row is a child of the text's object, so that text is blanked and not switched off.
    addRow(*own, playerLoadText->gameObject(), 0);
  }
}

}  // namespace bw
