/*
 * Shows the loot held from each castle and a scrolling grid of sixteen cards, with covers over
 * those not yet found. BuildStolenGoodsMenu makes the frame, the blank totals and the scroll list;
 * Display then waits a moment, slides the corner buttons, fills in numbers and cards, and opens
 * the menu. contractsMenuController has to be set before Display, because both opening and closing
 * slide the buttons through it.
 */
#include "game/frontend/hideout/stolen_goods_menu_controller.h"

#include <fmt/format.h>

#include "engine/platform/terms.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/guildmaster/drop_item_controller.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr int kCollectionSize = 16;
constexpr float kRowHeight = 593;
constexpr float kGridScale = 0.76f;
constexpr float kGridMiddle = 610;

// Taken from a default look, so that the builder and the later Setup agree on one order.
int ContentOrder() { return RopeMenuLook().contentOrder(); }

Text& AddTotal(GameObject& total, int castle) {
  AddSprite(total, fmt::format("insignia{}", castle), {-160, 0, 0}, ContentOrder()).gameObject().SetScale(0.62f);
  const std::string name = Translate(fmt::format("heist.{}.name", castle));
  AddText(total, name, style::Line(320, 38, Align::Left), {-85, 34, 0}, ContentOrder());
  return AddText(total, "", style::Heading(320, 66, Align::Left), {-85, -26, 0}, ContentOrder());
}

}  // namespace

Routine StolenGoodsMenuController::CoDisplay() {
  co_await Seconds{0.31f};
  contractsMenuController->SlideCornerButtons(true);
  Setup();
  Open();
}

void StolenGoodsMenuController::Setup() {
  for (int castle = 0; castle < kCastleCount; ++castle) {
    amountTexts[castle]->SetText(
        std::to_string(StolenGoodsManager::Instance->GetTotalAmountOfStolenGoodsFromHeist({castle})));
  }
  float y = -295;
  for (int value = 1; value <= kCollectionSize; ++value) {
    // Cards run three to a row: value 4 gives column 0, so a divider is drawn at -595 and y drops
    // from -295 to -888.
    const std::size_t column = (value - 1) % dropItemXPos.size();
    if (column == 0 && value > 1) {
      AddSprite(*content, "divider", {kGridMiddle, y - 300, 0}, ContentOrder() + 1).gameObject().SetScale(1.4f);
      y -= kRowHeight;
    }
    AddCard(value, {dropItemXPos[column], y, 0});
  }
  // After 16 cards y is -3260, so the length is (296.5 + 3260) * 0.76 + 20, about 2723.
  scrollUI->contentLength = (kRowHeight / 2 - y) * kGridScale + 20;
}

void StolenGoodsMenuController::AddCard(int value, Vec3 at) {
  const std::vector<StolenGood>& found = StolenGoodsManager::Instance->stolenGoodCollection.stolenGoods;
  // Several goods of the same value still make one found card.
  const bool isFound = std::ranges::count(found, value, &StolenGood::value) > 0;
  auto& card = Instantiate<DropItemController>(BuildDropItem, content);
  card.gameObject().localPosition = at;
  card.packSprite->gameObject().SetActive(!isFound);
  card.packSprite->gameObject().localScale = {0.94f, 0.93f};
  if (isFound) {
    card.ShowStolenGood(value);
  } else {
    // The cover is a little smaller than the card, which would show round its edge.
    card.Fade(0, 0);
  }
  card.MoveToLayer(ContentOrder() + 1);
}

void StolenGoodsMenuController::OnClosing() {
  contractsMenuController->SlideCornerButtons(false);
  content->SetActive(false);
}

void BuildStolenGoodsMenu(GameObject& root) {
  root.name = "StolenGoodsMenu";
  auto& menu = root.Add<StolenGoodsMenuController>();
  menu.swings = false;
  menu.slideEase = Ease::InOutSine;
  GameObject& body = BuildRopeMenu(menu, {.size = {1120, 1700}, .title = Translate("guildmaster.trash")});
  for (int castle = 0; castle < kCastleCount; ++castle) {
    // Two columns and two rows: castle 1 goes to (240, 620) and castle 2 to (-240, 470).
    const Vec3 at{castle % 2 == 0 ? -240 : 240, castle < 2 ? 620 : 470, 0};
    menu.amountTexts[castle] = AddTotal(body.AddChild("total", at), castle);
  }
  AddSliced(body, "panelDark", {1000, 1160}, {0, -205, 0}, ContentOrder());
  menu.scrollUI = AddScrollList(body, {890, 1120}, {0, -205, 0}, ContentOrder() + 1);
  // Shifts the grid by 610 * 0.76, or 463.6, to bring the middle column to x 0 in the list.
  menu.content = menu.scrollUI->content->AddChild("grid", {-kGridMiddle * kGridScale, 0, 0});
  menu.content->SetScale(kGridScale);
}

}  // namespace bw
