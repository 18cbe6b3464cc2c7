/*
 * Offers to continue or discard an interrupted castle heist, and opens itself on Start. Either
 * button writes its preferences and calls LeaveFor, which stores the heist and the next scene and
 * closes the menu. The scene change waits for OnClosed.
 */
#include "game/shell/load_save_menu_controller.h"

#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/main_screen.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {
namespace {

// Yields 0 to 3: a stored ID that is no castle, such as the daily heist's -1, becomes castle 0.
int InterruptedCastle() {
  const int stored = Prefs().GetInt(pref::kLastHeistID);
  return IsCastle(stored) ? stored : 0;
}

}  // namespace

void LoadSaveMenuController::Start() {
  okButton->Bind("LoadGame", *this, &LoadSaveMenuController::LoadGame);
  closeButton->Bind("Close", *this, &LoadSaveMenuController::Close);
  descText->SetText(Translate("loadsave.desc"));
  Open();
}

void LoadSaveMenuController::LoadGame() {
  // Ignores a press once the menu is closing, so the first choice stands.
  if (!isOpen()) return;
  SetGameMode(GameMode::Normal);
  LeaveFor(scene::kGame);
}

void LoadSaveMenuController::Close() {
  if (!isOpen()) return;
  Prefs().SetBool(pref::HasGameState(CurrentGameMode(), InterruptedCastle()), false);
  Prefs().SetBool(pref::kGameActive, false);
  Prefs().Save();
  RememberMainScreen(MainScreen::Start);
  LeaveFor(scene::kMain);
}

void LoadSaveMenuController::LeaveFor(const char* sceneName) {
  HeistDataManager::Instance->currentHeistID = InterruptedCastle();
  Prefs().SetString(pref::kSceneToLoad, sceneName);
  // The qualified call matters: a plain Close would run this class's override, which discards the
  // heist and calls LeaveFor again.
  RopeMenu::Close();
}

// Goes to the load scene directly, as LeaveFor has already stored the scene that should follow it.
void LoadSaveMenuController::OnClosed() { LoadManager::Instance->LoadScene(scene::kLoad); }

void BuildLoadSaveMenu(GameObject& root) {
  auto& menu = root.Add<LoadSaveMenuController>();
  const RopeMenuLook look{.size = {1040, 940}, .title = Translate("loadsave.title"), .hasCloseButton = false};
  GameObject& body = BuildRopeMenu(menu, look);
  const int order = look.contentOrder();

  menu.descText = AddText(body, "", style::Body({820, 300}), {0, 160, 0}, order);
  const LabelledButton resume =
      AddButton(body, Translate("loadsave.continue"), {0, -110, 0}, order, {.size = {680, 150}, .sprite = "buttonRed"});
  menu.okButton = resume.button;
  menu.okButtonText = resume.label;
  // The frame is built without a close button, so the discard button takes that role and Start
  // binds it to Close.
  menu.closeButton = AddButton(body, Translate("loadsave.discard"), {0, -290, 0}, order, {.size = {680, 140}}).button;
}

}  // namespace bw
