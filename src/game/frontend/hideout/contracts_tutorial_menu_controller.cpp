/*
 * Builds the menu that explains contracts, a row of three pictures over a paragraph and an OK
 * button, and opens it as soon as it starts. The builder has to set okButton before Start runs,
 * since Start binds the closing action through it.
 */
#include "game/frontend/hideout/contracts_tutorial_menu_controller.h"

#include "engine/platform/terms.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

// Stolen goods buy a thief, and the thief wins a place on the list.
void AddDiagram(GameObject& diagram, int order) {
  AddSprite(diagram, "hideoutSack", {-320, 0, 0}, order).gameObject().SetScale(1.4f);
  AddSprite(diagram, "thiefPortrait5", {0, 0, 0}, order).gameObject().SetScale(0.6f);
  AddSprite(diagram, "resultCoin-2", {320, 0, 0}, order).gameObject().SetScale(0.8f);
  // Each arrow is placed roughly halfway between two pictures, which stand at -320, 0 and 320.
  for (const float x : {-165.0f, 165.0f}) {
    Sprite& arrow = AddSprite(diagram, "iconArrow", {x, 0, 0}, order);
    arrow.color = style::kFadedInk;
    arrow.gameObject().SetScale(0.8f);
  }
}

}  // namespace

void ContractsTutorialMenuController::Start() {
  okButton->Bind("Close", *this, [this] { Close(); });
  Open();
}

void BuildContractsTutorialMenu(GameObject& root) {
  auto& menu = root.Add<ContractsTutorialMenuController>();
  const RopeMenuLook look{.size = {1100, 1560}, .title = Translate("contract.heist")};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();
  AddDiagram(body.AddChild("diagram", {0, 460, 0}), order);
  TextStyle paragraphs = style::Body({880, 780}, 50);
  paragraphs.align = Align::Left;
  // The x of -440 is half the box's width of 880, so the two numbers change together.
  menu.descText = AddText(body, Translate("contract.tut"), paragraphs, {-440, -100, 0}, order);
  menu.okButton = AddButton(body, Translate("button.ok"), {0, -600, 0}, order, {.sprite = "buttonRed"}).button;
}

}  // namespace bw
