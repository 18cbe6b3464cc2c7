/*
 * Plays the opening of the chest in the work slot, one tap at a time. Open starts CoOpenChest,
 * which lifts the chest over an overlay and then waits for taps through `needToConfirmLoot`. Each
 * tap runs one CoNextChestOpenStep: two turns of the key, the lock that springs and deals the
 * loot, and the clearing away. The loot is booked before a single drop is shown, so the animation
 * only displays what is already recorded. `canTap` stays false from the first step to the last.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "engine/ui/button.h"
#include "game/guildmaster/drop_item_controller.h"
#include "game/guildmaster/flourishes.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/layout.h"
#include "game/guildmaster/loot_controller.h"
#include "game/guildmaster/unlock_overlay_controller.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/data/statistics_manager.h"
#include "game/shell/data/stolen_goods_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr std::array<float, 3> kDropX{-410, 0, 410};

// Whatever the first chest is, it shows a new player what insignia are for.
void ApplyFirstChestRule(std::vector<Drop>& drops) {
  // The flag is spent by the first opening whatever it yields, even if an insignia was among the
  // drops anyway.
  if (Prefs().GetBool(pref::kFirstChestDone)) return;
  Prefs().SetBool(pref::kFirstChestDone, true);
  Prefs().Save();
  if (std::ranges::any_of(drops, &Drop::IsInsignia)) return;
  Log("Add insignia");
  // Replaces a drop instead of adding one, so the count stays the same. There must be at least one
  // drop.
  drops.front() = {.type = Drop::Type::insignia};
}

void Book(const Drop& drop, int chestType) {
  if (drop.IsInsignia()) {
    EquipmentDataManager::Instance->AddInsignia(drop.insigniaType);
    HeistDataManager::Instance->AddInsignia(drop.insigniaType);
  } else {
    Log(fmt::format("Add stolen good: {} / {}", drop.value, chestType));
    StolenGoodsManager::Instance->Add(drop.value, chestType);
  }
}

DropItemController& SpawnView(const Drop& drop, GameObject& parent) {
  auto& view = Pool::Named(guild::kPool)->Spawn<DropItemController>(kDropItemTemplate, parent);
  if (drop.IsInsignia()) {
    view.ShowInsignia(drop.insigniaType);
  } else {
    view.ShowStolenGood(drop.value);
  }
  return view;
}

}  // namespace

void GuildMasterChestController::Open() {
  if (guildMasterController->canTap && currentUnlockChest) StartRoutine(CoOpenChest());
}

Routine GuildMasterChestController::CoOpenChest() {
  guildMasterController->canTap = false;
  currentUnlockOverlay = UnlockOverlayController::Show(guildMasterController->NextBand());
  // Taken after the overlay's band, so that the chest is drawn above the overlay.
  currentUnlockChest->MoveCardToLayer(guildMasterController->NextBand());
  openButton->gameObject().SetActive(false);
  ShowOnBench(true, true);

  Audio().Play("swoosh");
  currentUnlockChest->ToggleDrag(true);
  tween::Move(currentUnlockChest, {0, 0, 0}, 0.8f, Ease::InOutSine);
  tween::Scale(currentUnlockChest, 1.2f, 0.8f, Ease::InOutSine);
  co_await Seconds{1};

  // Waits until the 0.8 second flight is over, as the flight aims at a world position and the
  // floater becomes the new parent here.
  currentUnlockChest->gameObject().SetParent(AddFloater(0, 3.4f));
  currentChestOpenStep = 0;
  guildMasterController->needToConfirmLoot = true;
}

Routine GuildMasterChestController::CoNextChestOpenStep() {
  // Shut while a step plays, so that a tap in the middle cannot start the next one. The last step
  // does not open it again; CoRemoveLoot hands over to `canTap` instead.
  guildMasterController->needToConfirmLoot = false;
  // The count rises before the step runs: taps one to four see 0, 1, 2 and 3, and 3 falls to the
  // default.
  switch (currentChestOpenStep++) {
    case 0: co_await CoTurnKey(1.2f); break;
    case 1: co_await CoTurnKey(1.3f); break;
    case 2: co_await CoSpringLock(); break;
    default: co_await CoRemoveLoot(); co_return;
  }
  guildMasterController->needToConfirmLoot = true;
}

Routine GuildMasterChestController::CoTurnKey(float scale) {
  guildMasterController->Shake(12, 0.2f);
  Audio().Play("keyTurn");
  guild::Scatter(guild::Scraps::Sparks, currentUnlockChest, currentUnlockChest->layer() + 10);
  tween::Scale(currentUnlockChest, scale, 0.3f, Ease::OutBack);
  tween::ShakeRotation(currentUnlockChest, 0.5f, {.strength = 4}, Ease::OutBack);
  // Outlasts the longer of the two tweens, the 0.5 second shake.
  co_await Seconds{0.6f};
}

Routine GuildMasterChestController::CoSpringLock() {
  currentUnlockOverlay->text->SetText("");
  guildMasterController->Shake(12, 0.2f);
  Audio().Play("DoorLockpick");
  guild::Scatter(guild::Scraps::Stars, currentUnlockChest, guildMasterController->NextBand() + 20);

  // Must precede the despawn below, because the type and rank are read from the chest's card.
  std::vector<Drop> drops = BookLoot();
  GuildMasterSelectionController& equipment = *guildMasterController->guildMasterEquipmentController;
  // Follows the booking, so that the selected equipment card's status takes a newly won insignia
  // into account.
  equipment.UpdateCardStatus(*equipment.currentSelectedCard);
  Despawn(std::exchange(currentUnlockChest, nullptr));
  // The chest's own floater is still the last one here; CoDealDrops adds one for each drop behind
  // it.
  guild::DimFloater(*cardUnlockfloaters.back());
  co_await CoDealDrops(std::move(drops));
}

// All within one frame, whose saves reach the disk as one.
std::vector<Drop> GuildMasterChestController::BookLoot() {
  const int chestType = currentUnlockChest->chestType;
  // A wait between this and the booking below could leave a record with neither the chest nor its
  // loot.
  ChestDataManager::Instance->workSlot().hasChest = false;
  ChestDataManager::Instance->Save();
  StatisticsManager::Instance->UpdateChestOpened();
  std::vector<Drop> drops = LootController::GetLootForChest(chestType, currentUnlockChest->chestRank);
  ApplyFirstChestRule(drops);
  for (const Drop& drop : drops) Book(drop, chestType);
  return drops;
}

Routine GuildMasterChestController::CoDealDrops(std::vector<Drop> drops) {
  for (std::size_t i = 0; i < drops.size(); ++i) {
    DropItemController& view = SpawnView(drops[i], *guildMasterController->Shaker);
    // `at` throws on a fourth drop, as there are only three places. The plain index further down
    // relies on this check.
    AddFloater(kDropX.at(i), 2.2f);
    droppedItems.emplace_back(view);
    view.MoveToLayer(guildMasterController->NextBand());
    // Only x is tweened from here, so the drop keeps this height: a screen height of 960 gives
    // -480.
    view.gameObject().localPosition = {0, -(UIUtility::GetScreenHeight() / 2), 0};
    view.gameObject().SetScale(0);
    tween::MoveLocalX(view, kDropX[i], 1, Ease::OutBack);
    tween::Scale(view, view.isInsignia ? 1.2f : 1.1f, 1, Ease::OutBack);
    tween::Rotate(view, static_cast<float>(random::Int(-3, 3)), 1, Ease::OutBack);
    view.Fade(1, 0.5f);
    Audio().Play("cardFlip");
    // The flights overlap. With three drops the last sets off at 0.4 seconds and lands at 1.4, and
    // the routine ends at 1.6.
    co_await Seconds{0.2f};
  }
  co_await Seconds{1};
}

Routine GuildMasterChestController::CoRemoveLoot() {
  currentUnlockOverlay->Hide();
  ShowOnBench(false, false);
  // `currentUnlockChest` is null since the lock sprang, so the hint turns to the remaining stock.
  UpdateHint();
  for (const Ref<GameObject>& floater : cardUnlockfloaters) guild::DimFloater(*floater);
  // The loop waits between items, so `droppedItems` must not change meanwhile. Both input gates
  // are shut until the end.
  for (const Ref<DropItemController>& view : droppedItems) {
    view->Fade(0, 0.2f);
    Audio().Play("cardRemove");
    co_await Seconds{0.2f};
  }
  // Empties both lists for the next opening, whose first floater must again be the last in its
  // list.
  for (const auto& view : std::exchange(droppedItems, {})) Despawn(view);
  for (const auto& floater : std::exchange(cardUnlockfloaters, {})) Destroy(floater);
  guildMasterController->canTap = true;
}

GameObject& GuildMasterChestController::AddFloater(float raysX, float raysScale) {
  // Needs an overlay that has been shown, since the floater borrows the sort order of its text.
  const int order = currentUnlockOverlay->text->sortingOrder;
  return *cardUnlockfloaters.emplace_back(guild::AddFloater(*guildMasterController->UIAnchor, raysX, raysScale, order));
}

}  // namespace bw
