/*
 * Loads, checks and stores the equipment cards, and answers questions about their locks and
 * progress. The Fields methods run from Equipment down to the single task and reject a record that
 * breaks the limits below. Insignia go to locked cards, whereas progress is counted on unlocked
 * ones. AddInsignia saves by itself; whoever changes `equipment` directly has to call Save.
 */
#include "game/shell/data/equipment_data_manager.h"

#include <algorithm>

#include "game/heist/cards/card_type.h"
#include "game/shell/data/record_store.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

constexpr std::size_t kMostRequirements = 4;
constexpr std::size_t kMostTasks = 3;
// Far beyond any real card, and small enough that the rules' sums cannot overflow.
constexpr int kHighestLevel = 100;

}  // namespace

void Upgrade::Fields(RecordIO& io) { io.Quoted("isCompleted", isCompleted).Quoted("isUpgraded", isUpgraded); }

void EquipmentCard::Fields(RecordIO& io) {
  io.Quoted("ID", ID)
      .Field("name", name)
      .Quoted("level", level)
      .Quoted("maxLevel", maxLevel)
      .Quoted("isUnlocked", isUnlocked)
      .Field("unlockRequirements", unlockRequirements)
      .Field("upgrade", upgrade);
  const std::optional<CardType> type = ParseCardType(name);
  // The name must belong to an ability, since other code finds a card by comparing its name with
  // that of a card type. A locked card needs a requirement, or insignia would have nothing to
  // count towards.
  io.Require(type && ClassOf(*type) == CardClass::Ability, "a card is no equipment")
      .Require(level >= 0 && std::max(level, maxLevel) <= kHighestLevel, "a level is out of range")
      .Require(isUnlocked || !unlockRequirements.empty(), "a locked card has no requirement")
      .Require(unlockRequirements.size() <= kMostRequirements, "a card has too many requirements")
      .Require(!upgrade.empty() && upgrade.size() <= kMostTasks, "a card does not have one to three tasks");
}

void Equipment::Fields(RecordIO& io) {
  io.Field("equipmentCards", equipmentCards)
      .Require(IsNumberedInOrder(equipmentCards, kCount), "it does not list the twelve cards");
}

void EquipmentDataManager::Start() {
  if (!RegisterForApp()) return;
  equipment = records::Load<Equipment>(pref::kEquipmentData, records::CompactTemplate("equipment.json"));
}

void EquipmentDataManager::Save() const { records::Save(pref::kEquipmentData, equipment); }

std::string EquipmentDataManager::GetIDForEquipmentByName(std::string_view name) const {
  std::string id;
  for (const EquipmentCard& card : equipment.equipmentCards) {
    // ID 0 gives "0", so the empty result still means that no card matched.
    if (card.name == name) id = std::to_string(card.ID);
  }
  return id;
}

bool EquipmentDataManager::CheckIfCanDropInsigniaOfType(int type) const {
  return std::ranges::any_of(equipment.equipmentCards, [type](const EquipmentCard& card) {
    // Passes over unlocked cards just as AddInsignia does, so a drop is not justified by a card
    // that would not count it.
    return !card.isUnlocked && WantsInsignia(card.unlockRequirements, type);
  });
}

void EquipmentDataManager::AddInsignia(int type) {
  for (EquipmentCard& card : equipment.equipmentCards) {
    if (card.isUnlocked) continue;
    for (UnlockRequirement& requirement : card.unlockRequirements) requirement.Collect(type);
  }
  // Once, after all the cards have counted the insignia.
  Save();
}

int EquipmentDataManager::GetProgress() const {
  int progress = 0;
  for (const EquipmentCard& card : equipment.equipmentCards) {
    if (!card.isUnlocked) continue;
    ++progress;
    for (const Upgrade& task : card.upgrade) {
      // A claimed task is also a completed one, hence 2. An unlocked card with one claimed, one
      // completed and one open task adds 1 + 2 + 1 = 4; twelve cards with three claimed tasks each
      // make 84.
      if (task.isCompleted) progress += task.isUpgraded ? 2 : 1;
    }
  }
  return progress;
}

}  // namespace bw
