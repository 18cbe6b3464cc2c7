#include "game/frontend/hideout/contracts_play_ui_controller.h"

#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract.h"
#include "game/frontend/hideout/contracts_info_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_username_menu_controller.h"
#include "game/frontend/hideout/hideout_controller.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/frontend/menu_music.h"
#include "game/heist/deck/seeded_deck_creator.h"
#include "game/online/score_client.h"
#include "game/online/user.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/game_mode.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"

namespace bw {

void ContractsPlayUIController::Start() {
  playButton->Bind("Play", *this, &ContractsPlayUIController::Play);
  equipmentButton->Bind("Equipment", *this, &ContractsPlayUIController::Equipment);
}

void ContractsPlayUIController::Play() {
  const HideoutThiefItemController& item = *contractsMenuController->contractsInfoUIController->currentInfoCard;
  // It may have run out while the player was choosing a name.
  if (!item.contract().isUnlocked) return;
  if (!user::IsKnown()) {
    StartRoutine(CoLoadUsernameMenu());
    return;
  }
  SetGameMode(GameMode::Contract);
  HeistDataManager::Instance->currentHeistID = kContractHeistID;
  const int seed = ContractSeed(item.contract().ListDay(), item.ID);
  Prefs().SetString(pref::kContractDeck, SeededDeckCreator::GetSeededDeckJson(seed));
  LeaveFor(scene::kGame);
}

void ContractsPlayUIController::Equipment() {
  // A scene change that is under way would leave the flag for the next visit to the guild master.
  if (!LoadManager::Instance->canLoad) return;
  Prefs().SetBool(pref::kContractEquipment, true);
  LeaveFor(scene::kGuildMaster);
}

void ContractsPlayUIController::LeaveFor(const char* sceneName) {
  ContractsInfoUIController& panel = *contractsMenuController->contractsInfoUIController;
  // The slot must keep its thief while the scene fades.
  panel.canUpdateTimer = false;
  contractsMenuController->ToggleAllButtons(false);
  menu_music::StopTheme();
  HideoutController::StopMusic();
  Prefs().SetInt(pref::kCurrentContractID, panel.currentInfoCard->ID);
  LoadManager::Instance->ChangeScene(sceneName);
  Prefs().Save();
}

Routine ContractsPlayUIController::CoLoadUsernameMenu() {
  contractsMenuController->ToggleAllButtons(false);
  const auto call = score_client::NewUserID();
  co_await call.Done();
  contractsMenuController->ToggleAllButtons(true);
  const std::optional<int> id = call.Answer();
  // The back key may have left meanwhile. An ID stored now would keep the player from ever being asked for a name.
  if (!id || !LoadManager::Instance->canLoad) co_return;
  user::StoreID(*id);
  Instantiate<ContractsUsernameMenuController>(BuildContractsUsernameMenu).Setup(*this);
}

}  // namespace bw
