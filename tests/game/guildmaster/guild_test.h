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

namespace bw {

// Plays the guild master scene by gestures.
class GuildTest : public GameTest {
 protected:
  using Menu = GuildMasterController::GuildMasterMenu;

  static GuildMasterController& Scene() {
    return *Ref(FindObject(menu_name::kGuildMaster))->Get<GuildMasterController>();
  }
  static GuildMasterSelectionController& Carousel() { return *Scene().guildMasterEquipmentController; }
  static GuildMasterChestController& Workshop() { return *Scene().guildMasterChestController; }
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
    Prefs().SetInt(pref::kLastGuildMasterMenu, static_cast<int>(menu));
    game->GoToScene(scene::kGuildMaster);
    Settle();
  }

  void Settle() {
    ASSERT_TRUE(game->WaitUntil([] { return Scene().canTap; }, 5)) << "the input stays locked";
  }

  void Drag(Node from, Node to) {
    game->Drag(At(from), At(to));
    Settle();
  }

  // Beside the selected card, where a finger takes the carousel.
  static Vec2 CarouselGrip() {
    return Lerp(At(Carousel().selectionSlot), Vec2{0, At(Carousel().selectionSlot).y}, 0.5f);
  }

  // Swipes that card under the slot, and stops before it lets go.
  void Select(int id) {
    const Vec2 from = CarouselGrip();
    game->FingerDown(from);
    const Vec2 to = from + At(Carousel().selectionSlot) - At(Carousel().cards[id]->cardPlaceholder);
    for (int frame = 1; frame <= 40; ++frame) game->FingerMove(Lerp(from, to, std::min(frame / 15.0f, 1.0f)));
    game->FingerUp();
    game->Wait(0.2);
    ASSERT_EQ(Selected(), id);
  }

  // Gives a chest or a wrapped card the taps that it waits for.
  void TapOn(int taps) {
    for (int i = 0; i < taps; ++i) {
      ASSERT_TRUE(game->WaitUntil([] { return Scene().needToConfirmLoot || Scene().isCardUnlock; }, 5)) << "tap " << i;
      game->Tap(At(Scene().UIAnchor) - Vec2{0, 300});
    }
  }
};

}  // namespace bw
