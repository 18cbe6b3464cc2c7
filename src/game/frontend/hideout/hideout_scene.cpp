/*
 * Builds the hideout scene and wires its controllers together. Under the shake anchor hangs a
 * frame that carries both the menu and the hideout controller, and from it the goblin, info and
 * score blocks. The contents of each block are built on a floor object inside it, so that when
 * HideoutController::LayOut moves a block, everything on it follows. The awning comes after them,
 * and its two buttons are then linked to the menu.
 */
#include "game/frontend/hideout/hideout_scene.h"

#include "engine/core/pool.h"
#include "engine/platform/terms.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_interaction_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/hideout_controller.h"
#include "game/frontend/hideout/hideout_decor.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

using namespace hideout_order;

GameObject& AddFloor(GameObject& block, float blockY) {
  // Cancels the block's own height. With the block at -820 the floor sits at 820 - kPhoneHeight
  // inside it, and the two add up to -kPhoneHeight in the frame.
  return block.AddChild("floor", {0, -UIUtility::kPhoneHeight - blockY, 0});
}

void AddAwning(GameObject& top, HideoutController& hideout) {
  constexpr float kY = -98;
  hideout.markiese = AddSprite(top, "hideoutAwning", {0, 0, 0}, kAwning).gameObject();
  AddSprite(top, "hideoutSign", {0, kY, 0}, kAwning + 1);
  AddText(top, Translate("contract.heist"), style::Label(340, 66), {0, kY, 0}, kAwning + 2);

  hideout.backButton = AddBackButton(top, kButtons);
  hideout.backButton->gameObject().localPosition.y = kY;
  const LabelledButton loot =
      AddButton(top, Translate("guildmaster.trash"), {468, kY, -20}, kButtons, {.size = {320, 116}, .textSize = 42});
  AddSprite(loot.button.gameObject(), "hideoutSack", {-170, 4, 0}, kButtons + 1);
  loot.label.gameObject().localPosition.x = 6;
  hideout.stolengoodsButton = loot.button;
}

// `side` is -1 on the left and 1 on the right.
Button& AddArrow(GameObject& edge, float side) {
  // The offset points inward from the edge: 100 on the left and -100 on the right.
  Button& arrow = AddRoundButton(edge, "iconArrow", {-side * 100, 0, 0}, kButtons, 140);
  // Multiplying keeps the size of the icon's scale and only mirrors it on the left.
  arrow.gameObject().FindChild("iconArrow")->localScale.x *= side;
  arrow.gameObject().tag = kContractButtonTag;
  arrow.gameObject().SetActive(false);
  return arrow;
}

void AddArrows(GameObject& floor, HideoutController& hideout, ContractsMenuController& menu) {
  auto& arrows = floor.Add<ContractsInteractionController>();
  arrows.contractsMenuController = menu;
  hideout.leftButton = floor.AddChild("leftButton", {0, 1600, 0});
  hideout.rightButton = floor.AddChild("rightButton", {0, 1600, 0});
  arrows.buttonLeft = AddArrow(*hideout.leftButton, -1);
  arrows.buttonRight = AddArrow(*hideout.rightButton, 1);
  menu.contractsInteractionController = arrows;
}

}  // namespace

void BuildHideoutScene(GameObject& root) {
  GameObject& shakeAnchor = root.AddChild("shakeAnchor");
  GameObject& top = AddSceneFrame(shakeAnchor);
  root.AddChild("Pool").Add<Pool>("Pool").AddTemplate(HideoutThiefItemController::kTemplate, BuildHideoutThiefItem);
  auto& menu = top.Add<ContractsMenuController>();
  auto& hideout = top.Add<HideoutController>();
  hideout.contractsMenuController = menu;
  hideout.shakeAnchor = shakeAnchor;
  hideout.goblinUI = top.AddChild("goblinUI");
  hideout.infoUI = top.AddChild("infoUI");
  hideout.scoreUI = top.AddChild("scoreUI");

  GameObject& board = AddFloor(*hideout.infoUI, HideoutController::kInfoY);
  BuildContractPanel(board, menu);
  AddArrows(board, hideout, menu);
  BuildContractSlate(AddFloor(*hideout.scoreUI, HideoutController::kScoreY), menu);
  // This reads contractsInfoUIController from the menu, so it can only follow the builders that
  // add the controllers.
  menu.contractsInfoUIController->hourGlassController =
      BuildHideoutDen(AddFloor(*hideout.goblinUI, HideoutController::kGoblinY));
  menu.contractsInfoUIController->ShakeAnchor = shakeAnchor;
  AddAwning(top, hideout);
  // AddAwning creates these two buttons, so the links have to wait for it.
  menu.backButton = hideout.backButton->gameObject();
  menu.lootButton = hideout.stolengoodsButton->gameObject();
}

}  // namespace bw
