/*
 * Shows one day's scores from two separate requests, one for the list and one for the player's own
 * row. The creator sets time before Display, since the countdown and both days come from it.
 * Display shows an empty day and opens the menu, and OnOpened then loads the scores. Switch
 * empties the menu again and loads the other day, with isToday deciding which one is meant. Until
 * a reply comes, the loading texts stand where the rows will be.
 */
#include "game/frontend/daily/daily_result_menu_controller.h"

#include <fmt/format.h>

#include "engine/platform/language.h"
#include "engine/platform/terms.h"
#include "game/frontend/countdown.h"
#include "game/online/score_client.h"
#include "game/online/user.h"
#include "game/presentation/results/result_item_controller.h"
#include "game/shell/menu/widgets.h"

namespace bw {

void DailyResultMenuController::Display() {
  switchButton->Bind("Switch", *this, &DailyResultMenuController::Switch);
  ShowEmptyDay();
  StartRoutine(CoToggle(true));
}

void DailyResultMenuController::OnOpened() {
  // Switch may be used while the menu is still opening, and it loads the scores itself. Loading
  // here as well would repeat both requests.
  if (!hasSwitched_) LoadScores();
}

void DailyResultMenuController::OnClosing() { scrollUI->content->SetActive(false); }

void DailyResultMenuController::Switch() {
  isToday = !isToday;
  // Counted from time and not from the last specificTime, so repeated switching stays on the same
  // yesterday.
  specificTime = time.AddDays(-1);
  hasSwitched_ = true;
  ShowEmptyDay();
  LoadScores();
}

void DailyResultMenuController::ShowEmptyDay() {
  // A new row takes its place from the number of those that are there.
  Destroy(std::exchange(scrollUI->content, scrollUI->gameObject().AddChild("content")));
  scrollUI->Stop();
  scrollUI->contentLength = 0;
  // The row is hidden, not destroyed: it is built once and filled again for each day.
  playerScore->gameObject().SetActive(false);
  errorText->SetText(Translate("error.loading.highscores"));
  playerErrorText->SetText(Translate("error.loading.highscores"));
  // The button names the day it leads to, not the one on show.
  switchButtonText->SetText(Translate(isToday ? "button.yesterday" : "button.today"));
  if (isToday) {
    DisplayTimeForNextDaily();
  } else {
    descText->SetText(specificTime.ToShortDate(DeviceLanguage()));
  }
}

// At 21:15:30 this gives 2 hours, 44 minutes and 29 seconds. It is worked out from time, the
// moment the menu was opened, and not from the present clock.
void DailyResultMenuController::DisplayTimeForNextDaily() {
  // Up to the last second of the server's day.
  const DateTime::Duration left = std::chrono::hours(23 - time.hour()) + std::chrono::minutes(59 - time.minute()) +
                                  std::chrono::seconds(59 - time.second());
  descText->SetText(Translate("error.done", fmt::arg("time", CountdownText(left))));
}

// A reply for the other day may still be on its way.
void DailyResultMenuController::LoadScores() {
  // Both are stopped before either starts, or a late list would add its rows below those of the
  // other day.
  listRequest_.Stop();
  playerRequest_.Stop();
  listRequest_ = StartRoutine(CoDisplayDailyScores(!isToday));
  playerRequest_ = StartRoutine(CoDisplayPlayerScore(!isToday));
}

Routine DailyResultMenuController::CoDisplayDailyScores(bool showSpecificDate) {
  const auto call = score_client::DailyList(showSpecificDate ? specificTime : time);
  co_await call.Done();
  const std::optional<DailyHighscoreTable> table = call.Answer();
  // No answer and an empty list are different cases: the first is a failed call, the second a day
  // without scores.
  if (!table) co_return errorText->SetText(Translate("error.highscores.load"));

  errorText->SetText(table->dailyHighscores.empty() ? Translate("error.highscores.empty") : "");
  for (const DailyHighscore& score : table->dailyHighscores) {
    ResultItemController& row = ResultItemController::Append(*scrollUI, errorText->sortingOrder);
    row.Show(score);
    if (score.userID == user::ID()) row.MarkAsOwn();
  }
}

Routine DailyResultMenuController::CoDisplayPlayerScore(bool showSpecificDate) {
  const auto call = score_client::OwnDailyScore(showSpecificDate ? specificTime : time);
  co_await call.Done();
  const std::optional<DailyHighscoreTable> table = call.Answer();
  if (!table) co_return playerErrorText->SetText(Translate("daily.player.error"));
  // front() below needs at least one entry, so an empty table has to leave here.
  if (table->dailyHighscores.empty()) co_return playerErrorText->SetText(Translate("daily.player.empty"));

  playerErrorText->SetText("");
  playerScore->gameObject().SetActive(true);
  playerScore->Show(table->dailyHighscores.front());
}

void BuildDailyResultMenu(GameObject& root) {
  // Each place is used twice, by the rows and by the text that stands in for them. One has to be
  // blank or inactive while the other shows.
  constexpr Vec3 kList{0, 55, 0}, kOwnRow{0, -510, 0};
  root.name = menu_name::kDailyResult;
  auto& menu = root.Add<DailyResultMenuController>();
  const RopeMenuLook look{.size = {1120, 1700}, .title = Translate("button.daily")};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();

  menu.descText = AddText(body, "", style::Body({900, 150}, 54), {0, 605, 0}, order);
  menu.scrollUI = AddScrollList(body, {ResultItemController::kWidth, 860}, kList, order);
  menu.errorText = AddText(body, "", style::Body({860, 300}, 52), kList, order);
  for (const float y : {508.0f, -402.0f}) AddSprite(body, "divider", {0, y, 0}, order);

  menu.playerScore = Instantiate<ResultItemController>(BuildResultItem, body.AddChild("playerScore", kOwnRow));
  menu.playerScore->MoveToLayer(order);
  // Marked once here, as this row only ever shows the player. The rows of the list are marked by
  // user ID as they are added.
  menu.playerScore->MarkAsOwn();
  menu.playerErrorText = AddText(body, "", style::Body({860, 140}, 48), kOwnRow, order);

  const LabelledButton flip = AddButton(body, "", {0, -690, 0}, order);
  menu.switchButton = flip.button;
  menu.switchButtonText = flip.label;
}

}  // namespace bw
