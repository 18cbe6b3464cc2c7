/*
 * Sets up the guild master scene, swaps its menus and leaves for other scenes. Awake lifts every
 * board out of view and lowers the first menu; Start then changes the music and lets the selection
 * and chest controllers fill their boards. A swap lifts the current board and lowers the next, and
 * the loadout board hangs beside equipment and thieves but not chests. `canTap` and
 * `currentGuildMasterMenu` are settled only when a swap ends, and the chosen menu is stored as
 * soon as it begins.
 */
#include "game/guildmaster/guild_master_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/guildmaster/guild_master_animation_controller.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/layout.h"
#include "game/heist/layer_manager.h"
#include "game/shell/load_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

using Menu = GuildMasterController::GuildMasterMenu;

constexpr char kTheme[] = "guildMasterTheme";

bool ShowsLoadout(Menu menu) { return menu != Menu::chests; }

Vec3 ShownPosition(Menu menu) { return {0, ShowsLoadout(menu) ? guild::kUpperMenuY : 0, 0}; }

// A stored number that is neither thieves nor chests, such as 7, falls back to equipment. A new
// menu has to be let through here as well.
Menu RememberedMenu() {
  const auto menu = static_cast<Menu>(Prefs().GetInt(pref::kLastGuildMasterMenu));
  return menu == Menu::thieves || menu == Menu::chests ? menu : Menu::equipment;
}

// Gives a thief only if the preference is set and there is a current contract; otherwise the visit
// is an ordinary one.
std::optional<int> ThiefToEquip() {
  if (!Prefs().GetBool(pref::kContractEquipment)) return std::nullopt;
  const Contract* contract = ContractsManager::Instance->CurrentContract();
  return contract ? std::optional(contract->thiefID) : std::nullopt;
}

void MarkTab(const Button& tab, bool isCurrent) {
  tab.gameObject().GetInChildren<SlicedSprite>(true).front()->SetSprite(isCurrent ? "buttonRed" : "button");
}

}  // namespace

void GuildMasterController::Awake() {
  equipmentButton->Bind("OpenEquipment", *this, &GuildMasterController::OpenEquipment);
  chestsButton->Bind("OpenChests", *this, &GuildMasterController::OpenChests);
  closeButton->Bind("Close", *this, &GuildMasterController::Close);
  mapButton->Bind("Map", *this, &GuildMasterController::Map);
  // Comes before the choice of menu: it lifts all the boards, and would hide one that had been
  // lowered already.
  FitToScreen();
  ChooseFirstMenu();
}

void GuildMasterController::Start() {
  for (const char* music : {"atmo3", "atmo2", "theme", "gameTheme"}) Audio().Stop(music, 1);
  Audio().PlayUnlessMuted(kTheme, {.volume = 0.7f, .startTime = static_cast<float>(random::Int(0, 60)), .fadeIn = 1});
  Setup();
}

void GuildMasterController::Setup() {
  guildMasterEquipmentController->Setup();
  guildMasterThievesController->Setup();
  // Stays last, because this setup also removes the load overlay, and the cards of the other two
  // must be in place by then.
  guildMasterChestController->Setup();
}

void GuildMasterController::FitToScreen() {
  const int height = UIUtility::GetScreenHeight();
  const float offset = UIUtility::GetScreenOffset();
  // LiftedPosition is derived from this, so it is set before the boards are placed. A height of
  // 960 without offset gives -960, and boards then lift to 200 + 960 = 1160.
  UIAnchor->localPosition.y = -static_cast<float>(height) - offset;
  // Other heights keep the y that the scene was built with; the offset is taken off in each case.
  if (height == UIUtility::kShortHeight) guildMaster->localPosition.y = 255;
  if (height == UIUtility::kTabletHeight) guildMaster->localPosition.y = 145;
  guildMaster->localPosition.y -= offset / 2;
  for (const auto& board : {Inventory, Equipment, Thieves, Chests}) board->localPosition = LiftedPosition();
}

void GuildMasterController::ChooseFirstMenu() {
  contractThiefID_ = ThiefToEquip();
  // A visit for a contract is held to the equipment menu, with closing as the way out.
  for (const auto& button : {mapButton, chestsButton, equipmentButton})
    button->gameObject().SetActive(!contractThiefID_);
  ShowMenu(contractThiefID_ ? Menu::equipment : RememberedMenu());
}

// Lowers a board but lifts none, so it relies on the others hanging out of view already.
void GuildMasterController::ShowMenu(Menu menuToOpen) {
  Remember(menuToOpen);
  currentGuildMasterMenu = menuToOpen;
  BoardOf(menuToOpen).localPosition = ShownPosition(menuToOpen);
  if (ShowsLoadout(menuToOpen)) Inventory->localPosition = {0, 0, 0};
}

void GuildMasterController::Open(Menu menu) {
  if (menu == currentGuildMasterMenu || !canTap) return;
  canTap = false;
  StartRoutine(CoToggleMenu(menu));
}

void GuildMasterController::OpenThieves() {
  if (currentGuildMasterMenu != Menu::thieves) StartRoutine(CoToggleMenu(Menu::thieves));
}

// `currentGuildMasterMenu` keeps the old menu until the end, since the lift below has to find the
// old board. The preference is stored first, so leaving during the swap still reopens at the new
// menu.
Routine GuildMasterController::CoToggleMenu(Menu menuToOpen) {
  Remember(menuToOpen);
  guildMasterAnimationController->Play(GuildMasterAnimationController::GuildMasterAnimType::menu);
  co_await Seconds{0.6f};
  Shake(10, 0.1f);
  co_await Seconds{0.6f};

  Audio().Play("swoosh");
  tween::MoveLocal(BoardOf(currentGuildMasterMenu), LiftedPosition(), 0.5f, Ease::InOutSine);
  // Between equipment and thieves the loadout board stays down; the later tween to {0, 0, 0} then
  // moves it nowhere.
  if (!ShowsLoadout(menuToOpen)) tween::MoveLocal(Inventory, LiftedPosition(), 0.5f, Ease::InOutSine);
  co_await Seconds{0.5f};

  Audio().Play("menuRope");
  tween::MoveLocal(BoardOf(menuToOpen), ShownPosition(menuToOpen), 1, Ease::InExpo);
  if (ShowsLoadout(menuToOpen)) tween::MoveLocal(Inventory, {0, 0, 0}, 1, Ease::InExpo);
  co_await Seconds{1};

  Shake(10, 0.3f);
  Audio().Play("menuDrop");
  canTap = true;
  currentGuildMasterMenu = menuToOpen;
}

void GuildMasterController::SetLastMenu(Menu menu) {
  Prefs().SetInt(pref::kLastGuildMasterMenu, static_cast<int>(menu));
}

void GuildMasterController::Remember(Menu menu) {
  SetLastMenu(menu);
  // SetLastMenu only sets the value, so the flush has to happen here.
  Prefs().Save();
  MarkTab(*equipmentButton, menu == Menu::equipment);
  MarkTab(*chestsButton, menu == Menu::chests);
}

GameObject& GuildMasterController::BoardOf(Menu menu) const {
  return menu == Menu::equipment ? *Equipment : menu == Menu::thieves ? *Thieves : *Chests;
}

Vec3 GuildMasterController::LiftedPosition() const { return {0, 200 - UIAnchor->localPosition.y, 0}; }

void GuildMasterController::Close() { Leave(contractThiefID_ ? scene::kHideout : scene::kMain); }

void GuildMasterController::Map() { Leave(scene::kMap); }

void GuildMasterController::OnBackKey() { Leave(scene::kMain); }

void GuildMasterController::Leave(const std::string& target) {
  // A refused change of scene must leave everything as it was: the theme plays on and the contract
  // flag is kept.
  if (!LoadManager::Instance->ChangeScene(target, NextBand() + 10)) return;
  Audio().Stop(kTheme, 1);
  Audio().PlayUnlessMuted("atmo2", {.fadeIn = 1});
  // Spent on leaving, so that the next visit is not tied to the thief unless the flag is set anew.
  Prefs().SetBool(pref::kContractEquipment, false);
  Prefs().Save();
}

Routine GuildMasterController::CoShake(float magnitude, float duration) {
  co_await UIUtility::CoShake(magnitude, duration, Shaker);
}

int GuildMasterController::NextBand() { return layerManager->GetNextHighestSortLayer(); }

// `at` is in the parent's space. The back reference is set here because the cards come from a pool
// and are not wired to the scene by hand.
GuildMasterCard& GuildMasterController::SpawnCard(Node parent, Vec3 at) {
  auto& card = Pool::Named(guild::kPool)->Spawn<GuildMasterCard>(guild::kCardTemplate, parent);
  card.gameObject().localPosition = at;
  card.guildMasterController = this;
  return card;
}

}  // namespace bw
