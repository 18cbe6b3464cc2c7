/*
 * Requests the score list of the selected contract and shows its first row and the player's own.
 * UpdateScoreUI starts the request, whose routine puts up a loading text, waits for the server,
 * and ends in ShowList or an error text. Both outcomes go through ShowStatus, which clears the old
 * rows, so the slate can be filled again at any time.
 */
#include "game/frontend/hideout/contracts_score_ui_controller.h"

#include <fmt/format.h>

#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract.h"
#include "game/frontend/hideout/contracts_highscore_menu_controller.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_score_item_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/online/score_client.h"
#include "game/online/user.h"

namespace bw {
namespace {

// The place counts from zero, in a list with the best first. Second of four is place 1, which
// gives (4 - 1 - 1) / 4, or 50 percent. The first place is set apart, as the formula would give it
// 75 there, and 0 in a list of one.
int PercentBeaten(std::ptrdiff_t place, std::ptrdiff_t players) {
  return place == 0 ? 100 : RoundToInt(static_cast<float>(players - 1 - place) / static_cast<float>(players) * 100);
}

// The placeholder is emptied but stays as the row's parent, so it can carry a text again once the
// row is destroyed.
GameObject& ReplaceWithRow(Text& placeholder, const ContractHighscore& row) {
  placeholder.SetText("");
  ContractsScoreItemController& item =
      AddContractsScoreItem(placeholder.gameObject(), {0, 0}, placeholder.sortingOrder);
  item.Show(row);
  return item.gameObject();
}

}  // namespace

void ContractsScoreUIController::Start() {
  highscoreButton->Bind("Highscore", *this, &ContractsScoreUIController::Highscore);
}

void ContractsScoreUIController::Highscore() {
  if (FindObject(menu_name::kContractHighscore)) return;
  auto& menu = Instantiate<ContractsHighscoreMenuController>(BuildContractsHighscoreMenu);
  menu.contractsMenuController = contractsMenuController;
  StartRoutine(menu.CoDisplay());
}

void ContractsScoreUIController::UpdateScoreUI() {
  // Otherwise a late answer for the previous slot could overwrite the list of the new one.
  scoreRequest.Stop();
  scoreRequest = StartRoutine(CoRequestContractData());
}

Routine ContractsScoreUIController::CoRequestContractData() {
  ShowStatus("error.load", "error.load");
  // A copy, because the selected card or its contract may change during the waits below.
  const Contract contract = contractsMenuController->contractsInfoUIController->currentInfoCard->contract();
  const auto probe = score_client::Probe();
  co_await probe.Done();
  // An unanswered probe leaves a call that was never sent, so both cases share the same wait and
  // the same check of the answer.
  const auto call = probe.WasAnswered() ? score_client::ContractList(contract.ListDay(), contract.thiefID)
                                        : ServerCall<ContractData>();
  co_await call.Done();
  if (const std::optional<ContractData> list = call.Answer()) {
    ShowList(*list);
  } else {
    ShowStatus("error.highscores.load", "error.highscores.load");
  }
}

void ContractsScoreUIController::ShowStatus(std::string_view rowTerm, std::string_view playerTerm) {
  // The member is emptied before the rows are destroyed, so it holds no row that is already gone.
  for (const Ref<GameObject>& item : std::exchange(scoreItems, {})) Destroy(item);
  scoreItemTopText->SetText(Translate(rowTerm));
  scoreItemPlayerText->SetText(Translate(rowTerm));
  playerScoreText->SetText(Translate(playerTerm));
  rankText->SetText("");
}

void ContractsScoreUIController::ShowList(const ContractData& list) {
  // Sets the texts for an empty list first, so each early return below leaves a complete slate.
  ShowStatus("contract.notopscore", "contract.noplayerscore");
  const std::vector<ContractHighscore>& rows = list.contractHighscores;
  if (rows.empty()) return;
  scoreItems.emplace_back(ReplaceWithRow(*scoreItemTopText, rows.front()));

  const ContractHighscore* own = list.RowOf(user::ID());
  if (!own) return;
  scoreItems.emplace_back(ReplaceWithRow(*scoreItemPlayerText, *own));
  playerScoreText->SetText("");
  // RowOf points into the same vector, so the difference from its start is the player's place.
  rankText->SetText(
      Translate("contract.youarebetter", fmt::arg("percent", PercentBeaten(own - rows.data(), std::ssize(rows)))));
}

}  // namespace bw
