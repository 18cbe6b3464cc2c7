/*
 * Gives the guild master tests a fixture over the running game. A test calls Launch first, then
 * Visit to open the scene on a chosen menu, and from there acts through Player and reads back what
 * changed. The static shortcuts reach shared singletons, so they see the same live state as the
 * game.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/platform/preference_store.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/game_test.h"
#include "support/guild_player.h"

namespace bw {

// Plays the guild master scene by gestures.
class GuildTest : public GameTest {
 protected:
  using Menu = GuildMasterController::GuildMasterMenu;

  GuildPlayer Player() const { return GuildPlayer(*game); }
  static GuildMasterController& Scene() { return GuildPlayer::Scene(); }
  static GuildMasterSelectionController& Carousel() { return GuildPlayer::Carousel(); }
  static GuildMasterChestController& Workshop() { return GuildPlayer::Workshop(); }
  // Returns the live record, so writing to it changes the game's own data. The id is used as an
  // index, and one out of range throws.
  static EquipmentCard& Record(int id) { return EquipmentDataManager::Instance->equipment.equipmentCards.at(id); }
  static std::string Loadout() { return Prefs().GetString(pref::kSelectedEquipmentCards); }
  static Vec2 At(Node node) { return Driver::ScreenPosition(node); }
  static int Selected() { return Carousel().currentSelectedCard->ID; }

  // Until the stores can be staged.
  void Launch() {
    game->Start();
    game->Wait(1);
  }

  void Visit(Menu menu) {
    // The menu is set before the scene change so that the scene already finds it when it loads.
    GuildMasterController::SetLastMenu(menu);
    game->GoToScene(scene::kGuildMaster);
    Player().Settle();
  }
};

}  // namespace bw
