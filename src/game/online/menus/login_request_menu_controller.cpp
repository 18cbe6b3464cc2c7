/*
 * Runs a yes-or-no prompt over the heist for one packed score. Display stores the score's text,
 * binds both buttons, moves the menu above the scene's layers and opens it. Either answer closes
 * the menu.
 */
#include "game/online/menus/login_request_menu_controller.h"

#include "engine/core/strings.h"
#include "engine/platform/terms.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/online/game_service_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/menu/widgets.h"

namespace bw {

// The buttons are bound here and not by the builder, so the prompt can be answered only after this
// has run.
void LoginRequestMenuController::Display(std::string sS) {
  scoreString = std::move(sS);
  GPButtonYes->Bind("Yes", *this, &LoginRequestMenuController::Yes);
  GPButtonNo->Bind("No", *this, &LoginRequestMenuController::No);
  MoveToLayer(Table().layerManager->GetNextHighestSortLayer() + 30);
  Open();
}

// Moves the whole menu by one difference, so its parts keep their order among themselves. With the
// backdrop at 10 and a `layer` of 40, the shift is 30.
void LoginRequestMenuController::MoveToLayer(int layer) { ShiftSortingOrder(this, layer - backdrop->sortingOrder); }

// Text that is no 64-bit number submits nothing, but the menu still closes. The leaderboard comes
// from the heist that is current at the press, not at Display.
void LoginRequestMenuController::Yes() {
  if (const auto score = ParseInt64(scoreString)) {
    GameServiceManager::Instance->SubmitScore(*score, Name(LeaderBoardOf(CurrentHeistID())));
  }
  Close();
}

void LoginRequestMenuController::No() {
  GameServiceManager::Instance->DisableAutoLogin();
  Close();
}

void BuildLoginRequestMenu(GameObject& root) {
  auto& menu = root.Add<LoginRequestMenuController>();
  menu.dropEase = Ease::OutBack;
  const RopeMenuLook look{.size = {1040, 620}, .hasCloseButton = false};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();
  AddText(body, Translate("loginrequest.desc"), style::Body({840, 260}), {0, 90, 0}, order);
  menu.GPButtonNo = AddButton(body, Translate("loginrequest.no"), {-220, -150, 0}, order, {.size = {400, 140}}).button;
  menu.GPButtonYes =
      AddButton(body, Translate("loginrequest.yes"), {220, -150, 0}, order, {.size = {400, 140}, .sprite = "buttonRed"})
          .button;
}

}  // namespace bw
