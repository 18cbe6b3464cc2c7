#pragma once

#include "engine/audio/audio.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/shell/data/equipment_data_manager.h"
#include "support/game_test.h"
#include "support/heist_player.h"

namespace bw {

class HeistTest : public GameTest {
 protected:
  HeistPlayer player() const { return HeistPlayer(*game); }

  void EnterAs(ContractThief thief, std::string loadout = "") {
    const GameMode mode = thief == ContractThief::None ? GameMode::Normal : GameMode::Contract;
    player().Enter({.mode = mode, .loadout = std::move(loadout), .thief = thief});
  }

  // Confirms the path and stops as the turn ends, before the next deal can change anything.
  void WalkPath() {
    const int turn = Table().turn;
    game->Hold(Driver::ScreenPosition(Table().cardPlayer));
    ASSERT_TRUE(game->WaitUntil([turn] { return Table().turn != turn || Table().gameEnd; }));
  }

  static Vec2 ScreenAt(int cell) { return Driver::ScreenPosition(CardAt(cell)); }
  static CardState& StateAt(int cell) { return *CardAt(cell).cardState; }

  // Unlocks the card and upgrades it until that task is its next.
  static EquipmentCard& ReachTask(CardType equipment, int task) {
    auto& cards = EquipmentDataManager::Instance->equipment.equipmentCards;
    EquipmentCard& card = *std::ranges::find(cards, Name(equipment), &EquipmentCard::name);
    card.isUnlocked = true;
    std::fill_n(card.upgrade.begin(), task, Upgrade{true, true});
    return card;
  }

  // In cell numbers.
  static std::string Path() {
    std::string cells;
    for (const Card* card : Table().selectedCards) cells += std::to_string(card->cell().Index() + 1);
    return cells;
  }
};

}  // namespace bw
