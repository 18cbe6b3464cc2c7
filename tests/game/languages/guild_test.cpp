// The leg of the tour that visits the guild master.
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/scene_names.h"
#include "support/guild_player.h"
#include "tour.h"

namespace bw {
namespace {

using Menu = GuildMasterController::GuildMasterMenu;

// The menu has to be chosen before the scene loads, since the scene opens on the last one. Returns
// once the guild master has settled, so a caller can look or tap at once.
void Visit(Driver& game, Menu menu) {
  GuildMasterController::SetLastMenu(menu);
  game.GoToScene(scene::kGuildMaster);
  GuildPlayer(game).Settle();
}

}  // namespace

void Tour::SeeGuildMaster() {
  GuildPlayer player(*game);
  Visit(*game, Menu::chests);
  Stop("guildmaster.chest.hint.drag");
  ChestDataManager::Instance->Reset();
  Visit(*game, Menu::chests);
  Stop("guildmaster.chest.hint.none");
  // Rank 0 always holds an insignia and stolen goods.
  ChestDataManager::Instance->workSlot() = {true, 0, 0};
  // The scene is loaded again to show the slot that was just filled.
  Visit(*game, Menu::chests);
  Stop("guildmaster.chest.hint.open");
  game->Press("Open");
  player.TapOn(3);
  Stop("guildmaster.insignia");
  player.TapOn(1);
  player.Settle();

  game->Press("OpenEquipment");
  player.Settle();
  player.Select(1);
  Stop("guildmaster.unlock.ready");
  game->PressWhenReady("Unlock");
  Stop("guildmaster.unlock.desc");
  player.TapOn(6);
  Visit(*game, Menu::thieves);
  Look("thieves");
  game->PressWhenReady("OpenEquipment");
  player.Settle();
  // Runs on the first screen size only, as the tour clears the flag after it.
  if (isThorough) SeeEveryCardStatus();
}

// Takes every card of the carousel through its states in order: locked, locked with its insignias
// collected, then each task open and completed, and last all tasks upgraded. With three tasks that
// makes nine glances a card.
void Tour::SeeEveryCardStatus() {
  for (GuildMasterCard* card : GuildPlayer::Carousel().cards) {
    // A reference into the manager's own data, so the changes stay after this leg.
    EquipmentCard& record = EquipmentDataManager::Instance->equipment.equipmentCards.at(card->ID);
    const auto show = [&]() {
      // The record is changed directly, so the card has to be told to redraw.
      GuildPlayer::Carousel().UpdateCardStatus(*card);
      Glance();
    };
    record.isUnlocked = false;
    show();
    for (UnlockRequirement& requirement : record.unlockRequirements) requirement.insigniaAmountCollected = 99;
    show();
    record.isUnlocked = true;
    for (Upgrade& task : record.upgrade) {
      task = {};
      show();
      Look(record.name);
      task.isCompleted = true;
      show();
      task.isUpgraded = true;
    }
    show();
  }
}

}  // namespace bw
