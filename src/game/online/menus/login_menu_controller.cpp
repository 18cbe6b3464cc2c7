/*
 * Builds the sign-in menu and fits its one button to the sign-in state. BuildLoginMenu leaves the
 * button and the description without text; Start fills them in and then opens the menu. A press
 * toggles the sign-in and closes the menu.
 */
#include "game/online/menus/login_menu_controller.h"

#include "engine/platform/terms.h"
#include "game/online/game_service_manager.h"
#include "game/shell/menu/widgets.h"

namespace bw {

void LoginMenuController::Start() {
  ToggleGPButton();
  Open();
}

// The state is read at the call, so a change while the menu is open shows only when this runs
// again. Signed in, the texts are loginmenu.logout and loginmenu.desc.logout.
void LoginMenuController::ToggleGPButton() {
  const bool isSignedIn = GameServiceManager::Instance->IsSignedIn();
  const std::string action = isSignedIn ? "logout" : "login";
  GPButton->Bind(isSignedIn ? "Logout" : "Login", *this,
                 isSignedIn ? &LoginMenuController::Logout : &LoginMenuController::Login);
  GPButtonText->SetText(Translate("loginmenu." + action));
  descText->SetText(Translate("loginmenu.desc." + action));
}

// Closes without looking at how the sign-in ended; GameServiceManager::OnLogin tells that.
void LoginMenuController::ToggleAndClose() {
  GameServiceManager::Instance->ToggleLogin();
  Close();
}

void BuildLoginMenu(GameObject& root) {
  root.name = menu_name::kLogin;
  auto& menu = root.Add<LoginMenuController>();
  const RopeMenuLook look{.size = {1040, 1160}, .title = Translate("loginmenu.title")};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();
  AddSprite(body, "guildLedger", {0, 240, 0}, order);
  menu.descText = AddText(body, "", style::Body({840, 320}, 54), {0, -115, 0}, order);
  const auto [button, label] = AddButton(body, "", {0, -400, 0}, order, {.size = {640, 140}, .sprite = "buttonRed"});
  menu.GPButton = button;
  menu.GPButtonText = label;
}

}  // namespace bw
