/*
 * Shows the state of a card and carries out its unlock and upgrades. Setup picks the panel by
 * isUnlocked, fills it from the record, and offers the button the card and whether it is ready. A
 * press goes from Unlock to CoUnlock, which changes and saves the record. An upgrade refreshes the
 * panel through Setup on the way, while an unlock closes the input and goes on to its steps.
 */
#include "game/guildmaster/guild_master_status_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/flourishes.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/layout.h"
#include "game/online/cloud_save_manager.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/menu/styles.h"

namespace bw {
namespace {

constexpr int kTallestStack = 3;
constexpr int kStackOrder = 52;

// The first that is not claimed yet, if any is.
auto OpenTask(auto& record) {
  // A task counts as claimed only with both flags set. As the record comes in by auto&, a const
  // one gives a read-only iterator, while ClaimTask gets one that it can write through.
  return std::ranges::find_if(record.upgrade, [](Upgrade task) { return !task.isCompleted || !task.isUpgraded; });
}

}  // namespace

void GuildmasterUnlockUIItem::Show(const UnlockRequirement& requirement) {
  const int type = requirement.insigniaTypeNeeded;
  // Capped, so 5 collected of 3 needed reads 3/3.
  const int counted = std::min(requirement.insigniaAmountCollected, requirement.insigniaAmountNeeded);
  unlockText->SetText(fmt::format("{}/{}", counted, requirement.insigniaAmountNeeded));
  unlockText->color = requirement.IsMet() ? style::kInk : style::kRed;
  unlockIconBox->SetSprite(fmt::format("insigniaBg{}", type));
  unlockIconBox->gameObject().SetActive(counted <= 0);

  // A row is filled anew for each card shown, so the former icons must go first; the exchange
  // leaves the list empty for the new ones.
  for (const Ref<Sprite>& icon : std::exchange(insigniaIcons, {})) Despawn(icon);
  // At 7 of 10 the text says 7/10, but the stack stops at three icons, at heights 0, 10 and 20.
  for (int i = 0; i < std::min(counted, kTallestStack); ++i) {
    auto& icon = Pool::Named(guild::kPool)->Spawn<Sprite>(guild::kInsigniaTemplate, unlockIconStack);
    icon.SetSprite(fmt::format("insignia{}", type));
    icon.gameObject().localPosition = {0, 10 * i, 0};
    icon.sortingOrder = kStackOrder + i;
    insigniaIcons.emplace_back(icon);
  }
}

void GuildMasterUnlockButtonUI::Awake() { button->Bind("Unlock", *this, &GuildMasterUnlockButtonUI::Unlock); }

void GuildMasterUnlockButtonUI::Offer(GuildMasterCard& GMCard, bool isReady) {
  card = GMCard;
  button->SetInteractable(isReady);
  glow->gameObject().SetActive(isReady);
  buttonIcon->SetSprite(isReady ? "buttonRound" : "plateRound");
  keyIcon->SetSprite(
      fmt::format("{}{}", unlockType == UnlockType::unlock ? "key" : "update", isReady ? "Unlocked" : "Locked"));
}

void GuildMasterUnlockButtonUI::ShowFinished(bool isFinished) {
  buttonIcon->gameObject().SetActive(!isFinished);
  keyIcon->gameObject().SetActive(!isFinished);
  completeIcon->gameObject().SetActive(isFinished);
}

void GuildMasterUnlockButtonUI::Unlock() {
  if (!guildMasterStatusUI->guildMasterController->canTap) return;
  // Blocks a second press while the routine runs; the next Offer sets the button afresh.
  button->SetInteractable(false);
  StartRoutine(guildMasterStatusUI->CoUnlock(card, unlockType));
}

void GuildMasterStatusUI::Setup(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard) {
  unlockUI->SetActive(!currentEquipmentCard.isUnlocked);
  upgradeUI->SetActive(currentEquipmentCard.isUnlocked);
  if (currentEquipmentCard.isUnlocked) {
    UpdateUpgradeUI(currentEquipmentCard, GMCard);
  } else {
    UpdateUnlockUI(currentEquipmentCard, GMCard);
  }
}

void GuildMasterStatusUI::UpdateUnlockUI(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard) {
  const std::vector<UnlockRequirement>& requirements = currentEquipmentCard.unlockRequirements;
  for (std::size_t row = 0; row < unlockItems.size(); ++row) {
    unlockItems[row]->gameObject().SetActive(row < requirements.size());
    if (row < requirements.size()) unlockItems[row]->Show(requirements[row]);
  }

  // The table is indexed by the number of requirements less one, so a locked card needs at least
  // one: with none, the unsigned size wraps round to a huge index and at() throws.
  const auto rowsEnd = static_cast<float>(unlockUIBgWidths.at(requirements.size() - 1));
  // With rowsEnd at 440 the button stands at 530 and the panel moves to -130.
  unlockButtonUI->gameObject().localPosition.x = rowsEnd + 90;
  // Hint, rows and button stay centred as one.
  unlockUI->localPosition.x = 90 - rowsEnd / 2;

  const bool isReady = std::ranges::all_of(requirements, &UnlockRequirement::IsMet);
  unlockButtonUI->Offer(GMCard, isReady);
  unlockHint->SetText(Translate(isReady ? "guildmaster.unlock.ready" : "guildmaster.unlock.needs"));
}

void GuildMasterStatusUI::UpdateUpgradeUI(const EquipmentCard& currentEquipmentCard, GuildMasterCard& GMCard) {
  const std::vector<Upgrade>& tasks = currentEquipmentCard.upgrade;
  for (std::size_t i = 0; i < upradeLamps.size(); ++i) {
    upradeLamps[i]->gameObject().SetActive(i < tasks.size());
    upradeLamps[i]->SetSprite(i < tasks.size() && tasks[i].isUpgraded ? "lampeAn" : "lampeAus");
  }

  const auto task = OpenTask(currentEquipmentCard);
  const bool isFinished = currentEquipmentCard.level >= currentEquipmentCard.maxLevel || task == tasks.end();
  upgradeButtonUI->ShowFinished(isFinished);
  // The test of isFinished comes first because task may be the end iterator, which must not be
  // read.
  upgradeButtonUI->Offer(GMCard, !isFinished && task->isCompleted);
  if (isFinished) {
    upgradeHint->SetText(Translate("upgrade.menu.top"));
    upgradeText->SetText(Translate("upgrade.menu.finished"));
  } else if (task->isCompleted) {
    upgradeHint->SetText(Translate("upgrade.menu.claim"));
    upgradeText->SetText(Translate("upgrade.menu.complete"));
  } else {
    upgradeHint->SetText(Translate("upgrade.menu.next"));
    // Tasks count from 0 here: the third task of card 4 asks for upgrade.4.2.
    upgradeText->SetText(Translate(fmt::format("upgrade.{}.{}", currentEquipmentCard.ID, task - tasks.begin())));
  }
}

Routine GuildMasterStatusUI::CoUnlock(Ref<GuildMasterCard> card, GuildMasterUnlockButtonUI::UnlockType unlockType) {
  EquipmentDataManager& store = *EquipmentDataManager::Instance;
  EquipmentCard& record = store.equipment.equipmentCards.at(card->ID);
  const bool isUnlock = unlockType == GuildMasterUnlockButtonUI::UnlockType::unlock;
  if (isUnlock) {
    record.isUnlocked = true;
  } else {
    ClaimTask(record, *card);
  }
  // Saved before the unlock steps run, so leaving the scene during them does not lose the unlock.
  store.Save();
  CloudSaveManager::Instance->SaveCloudState();
  if (!isUnlock) co_return;

  guildMasterController->canTap = false;
  // With canScroll off the selection stays on this card, as the carousel's Update then selects
  // nothing.
  guildMasterController->guildMasterEquipmentController->scrollUI->canScroll = false;
  currentUnlockStep = 0;
  currentUnlockCard = card;
  co_await CoNextCardUnlockStep();
}

void GuildMasterStatusUI::ClaimTask(EquipmentCard& record, GuildMasterCard& card) {
  // Needs an open task, as the result is not checked for the end. The button sees to that by being
  // ready only while the open task is completed.
  OpenTask(record)->isUpgraded = true;
  card.SetValue(++record.level);
  Audio().Play("ChestValue");
  guildMasterController->Shake(12, 0.2f);
  guild::Scatter(guild::Scraps::Stars, card, card.layer() + 15).SetParent(card);
  guild::ShowLevelUp(card.gameObject(), card.layer() + 16);
  // Comes after the changes above, so that the panel reads the new level and moves on to the next
  // task.
  Setup(record, card);
}

}  // namespace bw
