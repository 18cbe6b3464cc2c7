/*
 * Lays the player's record out as a column of rows inside a scrolling list. BuildStatisticsMenu
 * sizes the sheet and the list from the number of heists and hands the list's content to the
 * controller; Start then fills it from the same statistics and tells the scroll area how long the
 * column has become. Both work with the same row heights, so a change to the rows has to suit
 * both.
 */
#include "game/frontend/settings/statistics_menu_controller.h"

#include <fmt/format.h>

#include "engine/platform/terms.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// The rows are added in Start, without the look at hand. The menu's look leaves its order at the
// default, which this counts on.
constexpr int kRowOrder = RopeMenuLook::kDefaultOrder + RopeMenuLook::kContentLift;
constexpr float kRowWidth = 880;
constexpr float kHeistRowHeight = 330;
constexpr float kSingleRowHeight = 158;

std::string HeistName(int heistID) {
  if (heistID == kContractHeistID) return Translate("contract.heist");
  return Translate(heistID == kDailyHeistID ? "button.daily" : fmt::format("heist.{}.name", heistID));
}

std::string Figure(const std::string& name, int value) {
  return Translate("statistics." + name, fmt::arg("value", value));
}

int WinPercentage(const StatisticHeistData& heist) {
  // Without the casts the whole-number division would give 0 for anything short of winning every
  // game; 2 wins in 3 games come to 67.
  return RoundToInt(static_cast<float>(heist.win) / static_cast<float>(heist.totalGames) * 100);
}

void AddHeistRow(GameObject& content, float y, const StatisticHeistData& heist) {
  GameObject& row = content.AddChild("row", {0, y, 12});
  auto& item = row.Add<StatisticHeistItemController>();
  const std::string games = Translate("statistics.games", fmt::arg("heists", heist.totalGames),
                                      fmt::arg("won", heist.win), fmt::arg("lost", heist.loss));
  item.heistNameText = AddText(row, HeistName(heist.heistID), style::Heading(kRowWidth), {0, -75, 0}, kRowOrder);
  item.heistDataText = AddText(row, games, style::Line(kRowWidth, 50), {0, -165, 0}, kRowOrder);
  item.heistRatioText =
      AddText(row, Figure("ratio", WinPercentage(heist)), style::Heading(kRowWidth, 52), {0, -240, 0}, kRowOrder);
  item.heistRatioText->color = style::kRed;
  item.divider = AddSprite(row, "divider", {0, 10 - kHeistRowHeight, 0}, kRowOrder).gameObject();
}

StatisticSingleItemController& AddSingleRow(GameObject& content, float y, std::string text) {
  GameObject& row = content.AddChild("row", {0, y, 12});
  auto& item = row.Add<StatisticSingleItemController>();
  item.text = AddText(row, std::move(text), style::Heading(kRowWidth, 56), {0, -70, 0}, kRowOrder);
  item.divider = AddSprite(row, "divider", {0, 10 - kSingleRowHeight, 0}, kRowOrder).gameObject();
  return item;
}

}  // namespace

void StatisticsMenuController::Start() {
  const Statistics& statistics = StatisticsManager::Instance->statistics;
  float y = 0;
  for (const StatisticHeistData& heist : statistics.heistData) {
    AddHeistRow(*content, y, heist);
    y -= kHeistRowHeight;
  }
  AddSingleRow(*content, y, Figure("chestsOpened", statistics.chestsOpened));
  y -= kSingleRowHeight;
  AddSingleRow(*content, y, Figure("treasuresStolen", statistics.treasuresStolen)).divider->SetActive(false);
  // Here y is the top of the last row. For two heists it is -818, so the length is 158 + 818 + 20
  // = 996.
  scrollUI->contentLength = kSingleRowHeight - y + 20;
  Open();
}

void BuildStatisticsMenu(GameObject& root) {
  // The sheet is as long as the record, up to three heists; the rest scrolls.
  const auto heists = std::min<std::size_t>(StatisticsManager::Instance->statistics.heistData.size(), 3);
  // Two heists give 996, the very length that Start works out, so nothing needs to scroll; four
  // stop at 1326 while the content runs to 1656.
  const float listHeight = heists * kHeistRowHeight + 2 * kSingleRowHeight + 20;
  auto& menu = root.Add<StatisticsMenuController>();
  GameObject& body = BuildRopeMenu(menu, {.size = {1100, listHeight + 230}, .title = Translate("statistics.desc")});
  menu.scrollUI = AddScrollList(body, {kRowWidth, listHeight}, {0, -45, 0}, kRowOrder);
  menu.content = menu.scrollUI->content;
}

}  // namespace bw
