/*
 * Drives the more-games panel from its entrance to its removal. Display parks it one view height
 * up, then lets the download of the list and the slide in run side by side, so rows may appear
 * while it still moves. The scene's buttons are locked from Display until the slide out has
 * finished, and closing is the only step that releases them.
 */
#include "game/online/promo/cross_promo_ui_controller.h"

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/platform/terms.h"
#include "engine/platform/web_client.h"
#include "game/game.h"
#include "game/online/promo/cross_promo_game_list_item_controller.h"
#include "game/online/score_client.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kSlideSeconds = 0.5f;
// Each row downloads and holds a picture.
constexpr std::size_t kMostGames = 20;

}  // namespace

void CrossPromoUIController::Display() {
  gameObject().localPosition.y = MainCamera().VisibleSize().y;
  StartRoutine(CoDisplayGamesList());
  UIUtility::ToggleButtons(false);
  StartRoutine(CoDisplay(true));
}

void CrossPromoUIController::Close() {
  Log("Close");
  StartRoutine(CoDisplay(false));
}

Routine CrossPromoUIController::CoSlideIn() {
  tween::Fade(backdrop, 0.6f, kSlideSeconds, Ease::OutSine);
  tween::MoveLocalY(this, 0, kSlideSeconds, Ease::InOutSine);
  co_await Seconds{kSlideSeconds};
}

Routine CrossPromoUIController::CoSlideOut() {
  // A tap and the back key can both ask to close. The second request ends here, or it would
  // release the buttons and destroy the panel again.
  if (std::exchange(isClosing_, true)) co_return;
  // Ends a slide in that is still running, which would pull the panel back towards 0.
  tween::Kill(gameObject());
  tween::Fade(backdrop, 0, kSlideSeconds, Ease::InSine);
  tween::MoveLocalY(this, MainCamera().VisibleSize().y, kSlideSeconds, Ease::InSine);
  co_await Seconds{kSlideSeconds};
  UIUtility::ToggleButtons(true);
  Destroy(this);
}

void CrossPromoUIController::Newsletter() {
  Log("Newsletter");
  Web().Open(score_client::Address("/newsletter/"));
}

void CrossPromoUIController::Discord() {
  Log("Discord");
  Web().Open(Game::Current().addresses().chat);
}

Routine CrossPromoUIController::CoDisplayGamesList() {
  const WebRequest request = Web().Get(score_client::Address("/CrossPromo/CrossPromoGameDataJson.txt"));
  co_await request.Done();
  // Holds the request's error or, once a reply has come, the parser's, so one log line and one
  // message serve both failures.
  std::string error = request.reply().error;
  const auto info = error.empty() ? FromJson<CrossPromoGameInfo>(request.reply().body, &error) : std::nullopt;
  Log(info ? request.reply().body : error);
  if (!info) co_return statusText->SetText(Translate("moregames.failed"));

  crossPromoGameInfo = *info;
  std::vector<CrossPromoGameData>& games = crossPromoGameInfo.crossPromoGameData;
  // This can only shorten the list: 35 games become 20, and 3 stay 3.
  games.resize(std::min(games.size(), kMostGames));
  statusText->SetText(games.empty() ? Translate("moregames.none") : "");
  for (const CrossPromoGameData& game : games) AddRow(game);
}

void CrossPromoUIController::AddRow(const CrossPromoGameData& game) {
  using Row = CrossPromoGameListItemController;
  const auto build = [this](GameObject& root) { BuildCrossPromoGameListItem(root, statusText->sortingOrder); };
  auto& row = Instantiate<Row>(build, scrollUI->content);
  // The content's length so far is also the next free position, so rows land at 0, -270, -540 and
  // so on.
  row.gameObject().localPosition.y = -scrollUI->contentLength;
  scrollUI->contentLength += Row::kSpacing;
  row.Setup(game);
}

}  // namespace bw
