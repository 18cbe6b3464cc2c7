/*
 * Builds one row of the more-games list and fills it with a game's data.
 * BuildCrossPromoGameListItem must run first, since it sets the text and icon references that
 * Setup writes to. Setup then stores the data and starts the icon's download, which reads its
 * address from that stored copy, as a tap does for the store page.
 */
#include "game/online/promo/cross_promo_game_list_item_controller.h"

#include "engine/core/log.h"
#include "engine/platform/web_client.h"
#include "game/online/fitted_image.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr Vec2 kIconSize{180, 180};
constexpr int kLongestIconSide = 1024;
constexpr std::size_t kMostIconBytes = 2 << 20;

}  // namespace

void CrossPromoGameListItemController::Setup(CrossPromoGameData gD) {
  gameData = std::move(gD);
  Log(gameData.gameName);
  gameNameText->SetText(gameData.gameName);
  gameDescText->SetText(gameData.gameDesc);
  StartRoutine(CoDownloadIcon());
}

void CrossPromoGameListItemController::OpenGame() {
  Log("Open game " + gameData.storeURLAndroid);
  Web().Open(gameData.storeURLAndroid);
}

Routine CrossPromoGameListItemController::CoDownloadIcon() {
  const WebRequest request = Web().Get(gameData.gameIconURL, {.mostBytes = kMostIconBytes});
  co_await request.Done();
  // A failed download, like a picture that cannot be decoded, leaves the placeholder icon where it
  // is.
  if (!request.reply().error.empty()) co_return Log(request.reply().error);
  if (auto icon = Image::Decode(request.reply().body, kLongestIconSide)) {
    ShowFitted(*gameIcon, std::move(icon), kIconSize);
    // The placeholder was tinted brass at half alpha, which would discolour and fade a real icon.
    gameIcon->color = kWhite;
  }
}

void BuildCrossPromoGameListItem(GameObject& root, int order) {
  using Row = CrossPromoGameListItemController;
  constexpr Vec2 kSize{960, 254};
  auto& row = root.Add<Row>();
  // Half a spacing down puts the centre at -135, so the row of 254 spans -8 to -262 and leaves a
  // gap of 16 to a neighbour 270 away.
  Button& button = AddBareButton(root, kSize, {0, -Row::kSpacing / 2, 0});
  button.Bind("OpenGame", row, &Row::OpenGame);
  GameObject& body = button.gameObject();
  // Rows are added after the panel has cleared the tags of its own buttons, so each clears its own
  // here.
  body.tag.clear();
  AddSliced(body, "row", kSize, {0, 0, 0}, order).color = style::kCream;

  GameObject& frame = AddSliced(body, "panelDark", kIconSize + 36.0f, {-352, 0, 0}, order + 1).gameObject();
  row.gameIcon = AddSprite(frame, "iconDeck", {0, 0, 0}, order + 2);
  row.gameIcon->color = style::kBrass.WithA(0.5f);

  const TextStyle name{
      .size = 56, .color = style::kInk, .bold = true, .align = Align::Left, .box = {670, 76}, .foreign = true};
  const TextStyle description{.size = 44,
                              .color = style::kFadedInk,
                              .align = Align::Left,
                              .valign = VAlign::Top,
                              .box = {670, 140},
                              .wrap = true,
                              .foreign = true};
  row.gameNameText = AddText(body, "", name, {-220, 70, 0}, order + 1);
  row.gameDescText = AddText(body, "", description, {-220, 30, 0}, order + 1);
}

}  // namespace bw
