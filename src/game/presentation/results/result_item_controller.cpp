/*
 * Builds and fills the rows of score lists. BuildResultItem creates the parts of a row, with the
 * equipment icons inactive; the Show methods then fill in the texts, and ShowEquipment turns the
 * icons on. Append places a new row below those already in a scroll list and sets the scrollable
 * length to match.
 */
#include "game/presentation/results/result_item_controller.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/graphics/build.h"
#include "engine/ui/scroll_area.h"
#include "game/online/score_records.h"
#include "game/shell/menu/styles.h"

namespace bw {

ResultItemController& ResultItemController::Append(ScrollArea& list, int layer) {
  constexpr float kEndMargin = 20;
  // Counted before the new row joins the list. The first row gets top 0, y -80 and a length of
  // 180; the second gets top 160, y -240 and a length of 340.
  const float top = kSpacing * list.content->children().size();
  auto& row = Instantiate<ResultItemController>(BuildResultItem, list.content);
  row.gameObject().localPosition = {0, -top - kSpacing / 2, 12};
  row.MoveToLayer(layer);
  list.contentLength = top + kSpacing + kEndMargin;
  return row;
}

void ResultItemController::Show(const DailyHighscore& row) {
  ShowRank(row.rank);
  playerText->SetText(WithoutUnprintable(row.username));
  ShowScore(row.dailyScore, row.dailyChest);
}

void ResultItemController::Show(const ContractHighscore& row) {
  ShowRank(row.rank);
  playerText->SetText(WithoutUnprintable(row.username));
  ShowScore(row.score, row.chest);
}

void ResultItemController::ShowRank(int rank) { rankText->SetText(fmt::format("{}.", rank)); }

void ResultItemController::ShowScore(int score, int chest) {
  scoreText->SetText(std::to_string(score));
  chestText->SetText(std::to_string(chest));
}

void ResultItemController::ShowEquipment(std::string_view equipmentCardsUsed) {
  std::vector<int> ids = ParseLoadout(equipmentCardsUsed);
  std::ranges::sort(ids);
  for (std::size_t slot = 0; slot < equipmentIcons.size(); ++slot) {
    equipmentIcons[slot]->gameObject().SetActive(true);
    // Slots beyond the parsed IDs keep the empty icon that BuildResultItem gave them, so
    // "7,empty,3" shows 3, 7 and an empty slot.
    if (slot < ids.size()) equipmentIcons[slot]->SetSprite(fmt::format("equipmentCardIcon{}", ids[slot]));
  }
}

void ResultItemController::MarkAsOwn() { bg->color = Color::Hex(0xffcf66); }

void ResultItemController::MoveToLayer(int layer) {
  // Sets the whole row first, then puts the background one lower. The other way round, the
  // background would be raised with the rest.
  SetSortingOrder(this, layer + 2);
  bg->sortingOrder = layer + 1;
}

void BuildResultItem(GameObject& root) {
  // Every word and number here may come from a server.
  const auto style = [](float width, float size, Align align) {
    TextStyle text = style::Heading(width, size, align);
    text.foreign = true;
    return text;
  };
  auto& row = root.Add<ResultItemController>();
  row.bg = AddSliced(root, "row", {ResultItemController::kWidth, 146});
  row.bg->color = style::kCream;
  row.rankText = AddText(root, "", style(120, 60, Align::Center), {-390, 0, 0});
  row.playerText = AddText(root, "", style(370, 54, Align::Left), {-316, 0, 0});
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    // The icons sit at x -250, -146 and -42, over the place of the player's name, so a row shows
    // one or the other.
    row.equipmentIcons[slot] = AddSprite(root, "equipmentCardIconEmpty", {-250 + 104 * slot, 0, 0});
    row.equipmentIcons[slot]->gameObject().SetActive(false);
  }
  row.treasureIcon = AddSprite(root, "scoreGold", {108, 0, 0});
  row.scoreText = AddText(root, "", style(110, 62, Align::Left), {158, 0, 0});
  row.chestIcon = AddSprite(root, "scoreChest", {318, 0, 0});
  row.chestText = AddText(root, "", style(84, 62, Align::Left), {370, 0, 0});
}

}  // namespace bw
