#include "engine/ui/dialogs.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/heist/save/game_state_manager.h"
#include "game/online/cloud_save_manager.h"
#include "game/online/game_service_manager.h"
#include "game/online/promo/cross_promo_manager.h"
#include "game/shell/android_back_button_controller.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/equipment_upgrade_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/data/treasure_data_manager.h"
#include "game/shell/fonts/fallback_font_manager.h"
#include "game/shell/intro/title_view.h"
#include "game/shell/load_manager.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/splash_controller.h"
#include "game/shell/texture_manager.h"

namespace bw {
namespace {

// Each on an object of its own. They start in this order, so one that reads a store comes after it.
template <class... Managers>
void AddManagers(GameObject& root) {
  (root.AddChild("Manager").Add<Managers>(), ...);
}

}  // namespace

void BuildSplashScene(GameObject& root) {
  Dialogs::Current().theme = {"panel", "button", "loadIndicator", style::kInk, style::kInk, style::kCream};
  // The controller wakes first, so that logging is off before the camera has its say.
  auto& controller = root.AddChild("Splash").Add<SplashController>();
  controller.gameObject().SetParent(AddSceneFrame(root), {0, 0, 0});
  // The first frame shows it while the rest loads.
  controller.titleCard = root.AddChild("TitleCard");
  BuildTitleCard(*controller.titleCard);

  BuildLoadManager(root.AddChild("LoadManager"));
  AddManagers<TextureManager, FallbackFontManager, AndroidBackButtonController>(root);
  AddManagers<HeistDataManager, ThiefDataManager, EquipmentDataManager, ChestDataManager>(root);
  AddManagers<TreasureDataManager, StolenGoodsManager, StatisticsManager, EquipmentUpgradeManager>(root);
  AddManagers<CloudSaveManager, GameServiceManager, CrossPromoManager>(root);
  AddManagers<GameStateManager, ContractsManager>(root);
}

}  // namespace bw
