/*
 * Looks up the guild master's controller in the running scene and opens one chest there by
 * gestures. OpenChest reads its progress from the controller: canTap means that he is idle,
 * needToConfirmLoot that a tap is due.
 */
#include "support/guild_visit.h"

#include "engine/platform/preference_store.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/driver.h"

namespace bw {

GuildMasterController* GuildScene() {
  const GameObject* root = FindObject(menu_name::kGuildMaster);
  return root ? root->Get<GuildMasterController>() : nullptr;
}

bool OpenChest(Driver& game) {
  GuildMasterController::SetLastMenu(GuildMasterController::GuildMasterMenu::chests);
  game.GoToScene(scene::kGuildMaster);
  const GuildMasterController& guild = *GuildScene();
  const GuildMasterChestController& workshop = *guild.guildMasterChestController;
  const auto awaitTurn = [&] {
    if (!game.WaitUntil([&] { return guild.canTap || guild.needToConfirmLoot; })) {
      throw std::runtime_error("the guild master hangs with his input closed");
    }
  };

  const Vec2 bench = Driver::ScreenPosition(workshop.chestSlot);
  for (const Ref<GuildMasterCard>& chest : workshop.inventoryCards) {
    awaitTurn();
    // Drags only while the work slot is empty: a chest that already lies there is kept, and after
    // the first successful drag the remaining rounds do nothing but wait.
    if (chest && !workshop.currentUnlockChest) game.Drag(Driver::ScreenPosition(chest), bench);
  }
  awaitTurn();
  if (!workshop.currentUnlockChest) return false;
  game.Press("Open");
  // Taps as long as loot waits to be confirmed, however many pieces there are, and stops once
  // canTap is back.
  for (awaitTurn(); !guild.canTap; awaitTurn()) game.Tap(bench);
  return true;
}

}  // namespace bw
