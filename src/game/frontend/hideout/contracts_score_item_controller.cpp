/*
 * Builds and fills the rows that show one score each, for the slate and for the high-score menu.
 * AddContractsScoreItem creates a row under a parent, and Show or ShowInMenu then writes the data
 * into it. ShowLoadout is shared with the info panel, which has equipment icons of its own.
 */
#include "game/frontend/hideout/contracts_score_item_controller.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/graphics/build.h"
#include "game/online/score_records.h"
#include "game/shell/menu/styles.h"

namespace bw {
namespace {

void BuildContractsScoreItem(GameObject& root) {
  auto& item = root.Add<ContractsScoreItemController>();
  TextStyle name = style::Label(300, 46, Align::Left);
  TextStyle number = style::Label(84, 46, Align::Left);
  // The numbers are the server's word too, and may be of any length.
  name.foreign = number.foreign = true;
  item.playerText = AddText(root, "", name, {-356, 0, 0});
  item.treasureIcon = AddSprite(root, "contractGold", {-22, 0, 0});
  item.treasureText = AddText(root, "", number, {10, 0, 0});
  item.chestIcon = AddSprite(root, "contractChest", {124, 0, 0});
  // The one number style is changed between the calls, so their order decides which box and
  // alignment each text gets.
  number.box.x = 62;
  item.chestText = AddText(root, "", number, {158, 0, 0});
  number.box.x = 80;
  number.align = Align::Right;
  // Aligned right, so ranks of any length end at the same place, just left of the name at -356.
  item.rankText = AddText(root, "", number, {-370, 0, 0});
  item.treasureIcon->color = item.chestIcon->color = style::kBrass;
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    // Slot 0 lies at 262 and slot 1 at 336.
    item.equipmentIcons[slot] = AddSprite(root, "", {262 + 74 * slot, 0, 0});
    item.equipmentIcons[slot]->gameObject().SetScale(0.8f);
  }
}

}  // namespace

void ContractsScoreItemController::Show(const ContractHighscore& row) {
  rankText->SetText(fmt::format("{}.", row.rank));
  playerText->SetText(WithoutUnprintable(row.username));
  treasureText->SetText(std::to_string(row.score));
  chestText->SetText(std::to_string(row.chest));
  ShowLoadout(equipmentIcons, row.Loadout(), kWhite);
}

// Show has to run first: it paints the icons for the slate, and the second ShowLoadout then gives
// the empty ones their menu colour.
void ContractsScoreItemController::ShowInMenu(const ContractHighscore& row) {
  Show(row);
  rankText->color = playerText->color = treasureText->color = chestText->color = kWhite;
  treasureIcon->color = chestIcon->color = Color::Rgb(140, 157, 248);
  ShowLoadout(equipmentIcons, row.Loadout(), Color::Rgb(152, 173, 255));
}

void ContractsScoreItemController::MoveToLayer(int layer) { SetSortingOrder(this, layer); }

ContractsScoreItemController& AddContractsScoreItem(GameObject& parent, Vec2 at, int layer) {
  auto& item = Instantiate<ContractsScoreItemController>(BuildContractsScoreItem, parent);
  item.gameObject().localPosition = {at, 0};
  item.MoveToLayer(layer);
  return item;
}

// Keeps the order of the loadout, so a caller that wants it sorted sorts it first. Three icons and
// the loadout {7, 2} give equipmentCardIcon7, equipmentCardIcon2 and the empty icon. IDs beyond
// the last icon are not shown.
void ShowLoadout(std::span<const Ref<Sprite>> icons, const std::vector<int>& loadout, Color emptyColor) {
  for (std::size_t slot = 0; slot < icons.size(); ++slot) {
    const bool isFilled = slot < loadout.size();
    icons[slot]->SetSprite(isFilled ? fmt::format("equipmentCardIcon{}", loadout[slot]) : "equipmentCardIconEmpty");
    // Filled icons are set back to white because the same sprite may have been an empty one
    // before.
    icons[slot]->color = isFilled ? kWhite : emptyColor;
  }
}

}  // namespace bw
