/*
 * Plays the game in rounds of one won heist and one opened chest, and checks that the figures it
 * keeps agree with each other. Progress lives in the preferences and the data managers, so Start
 * comes first, PlayRound carries on from whatever they hold, and Ledger compares them.
 */
#include "soak/career.h"

#include <fmt/format.h>

#include "engine/platform/preference_store.h"
#include "game/shell/data/chest_data_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/scene_names.h"
#include "support/bot.h"
#include "support/guild_visit.h"

namespace bw::soak::career {
namespace {

constexpr int kDropsPerChest = 3;
constexpr UnlockRequirement kOutOfReach{.insigniaTypeNeeded = 0, .insigniaAmountNeeded = 999};

// Both count the first castle's insignia.
Heist& LockedCastle() { return HeistDataManager::Instance->heists.heist.back(); }
EquipmentCard& LockedCard() { return EquipmentDataManager::Instance->equipment.equipmentCards.back(); }

int ChestsHeld() {
  ChestDataManager& store = *ChestDataManager::Instance;
  return store.workSlot().hasChest + std::ranges::count(store.inventory(), true, &Inventory::hasChest);
}

}  // namespace

// The tutorial flag also marks a profile as prepared. On a later launch Start returns early, since
// setting the requirements again would lose the insignia counted so far.
void Start(Driver& game) {
  game.Start();
  if (Prefs().GetBool(pref::kTutorialDone)) return;
  Prefs().SetBool(pref::kTutorialDone, true);
  LockedCastle().heistUnlockRequirements = LockedCard().unlockRequirements = {kOutOfReach};
  HeistDataManager::Instance->Save();
  EquipmentDataManager::Instance->Save();
  game.Step();
}

// A resumed heist may be lost, and an earlier launch may have left a chest unopened. The bot
// therefore goes for a new win only when no chest is held.
void PlayRound(Driver& game, unsigned seed) {
  Bot bot(game, Bot::Style::Careful, seed);
  if (Prefs().GetBool(pref::kGameActive)) {
    game.PressWhenReady("LoadGame");
    game.WaitForScene(scene::kGame);
    bot.PlayHeist();
  }
  if (ChestsHeld() == 0) bot.Win();
  if (!OpenChest(game)) throw std::runtime_error("the guild master has no chest to open");
}

std::string Ledger() {
  const Statistics& statistics = StatisticsManager::Instance->statistics;
  const int wins = Prefs().GetInt(pref::kTotalWins);
  const int opened = statistics.chestsOpened;
  const int insignia = LockedCastle().heistUnlockRequirements.at(0).insigniaAmountCollected;
  const int goods = StolenGoodsManager::Instance->GetTotalAmountOfStolenGoods();
  const bool isInHeist = Prefs().GetBool(pref::kGameActive);
  const std::string ledger = fmt::format("{} wins, {} chests held, {} opened, {} insignia, {} in goods{}", wins,
                                         ChestsHeld(), opened, insignia, goods, isInHeist ? ", in a heist" : "");

  const bool winsAgree = wins == (statistics.heistData.empty() ? 0 : statistics.heistData[0].win);
  // A round opens its chest before the next heist, so a heist beside a chest is one that could be won again.
  const bool chestsAgree = wins == ChestsHeld() + opened && !(isInHeist && ChestsHeld() > 0);
  // Each opened chest gives three drops, at least one of them an insignia. After 2 chests,
  // insignia must lie between 2 and 6, and together with the goods reach at least 6.
  const bool lootAgrees = insignia == LockedCard().unlockRequirements.at(0).insigniaAmountCollected &&
                          insignia >= opened && insignia <= kDropsPerChest * opened &&
                          insignia + goods >= kDropsPerChest * opened;
  if (!winsAgree || !chestsAgree || !lootAgrees) throw std::runtime_error("this does not add up: " + ledger);
  return ledger;
}

}  // namespace bw::soak::career
