/*
 * Lays out one leaderboard row and fills it with a run. BuildTrophyItem makes blank texts and
 * dimmed placeholder slots, and the Display methods put the run's data over them. DisplayAvatar
 * takes its sort order from the background, so MoveToLayer belongs before it.
 */
#include "game/online/menus/trophy_item_controller.h"

#include <fmt/format.h>

#include "game/online/fitted_image.h"
#include "game/shell/menu/widgets.h"

namespace bw {

void TrophyItemController::Display(int rank, int score, int chest, std::string playername) {
  rankText->SetText(fmt::format("{}.", rank));
  scoreText->SetText(std::to_string(score));
  chestText->SetText(std::to_string(chest));
  playerText->SetText(std::move(playername));
}

// Touches filled slots only; an empty one keeps its dimmed placeholder. For slots 5, empty and 11,
// the first shows equipmentCardIcon5, the third equipmentCardIcon11, and the middle one stays as
// built.
void TrophyItemController::DisplayEquipment(const PackedLeaderboardScore::Slots& equipment) {
  for (std::size_t slot = 0; slot < equipment.size(); ++slot) {
    if (!equipment[slot]) continue;
    equipmentIcons[slot]->SetSprite(fmt::format("equipmentCardIcon{}", *equipment[slot]));
    equipmentIcons[slot]->color = kWhite;
  }
}

// A null picture leaves the plate as it is. Two above the background puts the picture over the
// plate and the rank, which MoveToLayer sets one above it.
void TrophyItemController::DisplayAvatar(std::shared_ptr<const Image> picture) {
  if (picture) ShowFitted(AddSprite(*playerIcon, "", {0, 0, 0}, bg->sortingOrder + 2), std::move(picture), {150, 150});
}

// The order matters: the first call raises the background with all the rest, and the second line
// sets it back beneath them. For layer 10 the rest sits at 11.
void TrophyItemController::MoveToLayer(int layer) {
  SetSortingOrder(this, layer + 1);
  bg->sortingOrder = layer;
}

void BuildTrophyItem(GameObject& root) {
  constexpr float kNameY = 66, kRunY = -56;
  auto& row = root.Add<TrophyItemController>();
  // Half a spacing down, 142.5, so that the root marks the row's top edge. The background is 268
  // high, which leaves 17 between neighbouring rows.
  GameObject& body = root.AddChild("body", {0, -TrophyItemController::kSpacing / 2, 0});
  row.bg = AddSliced(body, "row", {880, 268});
  row.bg->color = Color::Hex(0xfff1cf);
  row.playerIcon = AddSprite(body, "plateRound", {-340, 0, 0}).gameObject();
  row.rankText = AddText(*row.playerIcon, "", style::Label(104, 60), {2, 2, 0});

  TextStyle name = style::Heading(640, 58, Align::Left);
  name.foreign = true;
  row.playerText = AddText(body, "", name, {-236, kNameY, 0});
  row.divider = AddSprite(body, "divider", {84, 14, 0});
  row.divider->gameObject().localScale = {1, 0.6f};

  row.scoreIcon = AddSprite(body, "scoreGold", {-202, kRunY, 0});
  row.scoreText = AddText(body, "", style::Heading(100, 58, Align::Left), {-154, kRunY, 0});
  row.chestIcon = AddSprite(body, "scoreChest", {-6, kRunY, 0});
  row.chestText = AddText(body, "", style::Heading(90, 58, Align::Left), {44, kRunY, 0});
  // The slots stand 92 apart, at x 182, 274 and 366. The low alpha marks them as empty until
  // DisplayEquipment sets the colour.
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    row.equipmentIcons[slot] = AddSprite(body, "equipmentCardIconEmpty", {182 + 92 * slot, kRunY, 0});
    row.equipmentIcons[slot]->color = kWhite.WithA(0.45f);
  }
}

}  // namespace bw
