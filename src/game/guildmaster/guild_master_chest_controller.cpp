/*
 * Shows the saved chests as cards and moves a dragged one from the shelf to the work slot.
 * `inventoryCards` mirrors the store's inventory slot by slot, with null for an empty place, and
 * `currentUnlockChest` stands for the store's work slot. Both the first setup and a later drag end
 * in PutToWork. UpdateHint reads those card fields rather than the store, so it has to run after
 * they have changed.
 */
#include "game/guildmaster/guild_master_chest_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/tween.h"
#include "engine/graphics/text.h"
#include "engine/input/box_collider.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/guildmaster/guild_master_animation_controller.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/layout.h"
#include "game/heist/cards/card.h"
#include "game/shell/data/record.h"
#include "game/shell/load_manager.h"

namespace bw {
namespace {

// Writes `result` on failure too: "abc" read as an int gives false and sets it to 0, so a caller's
// earlier value does not survive.
template <class T>
bool Take(std::optional<T> parsed, std::string_view parser, std::string_view value, T& result) {
  if (!parsed) Log(fmt::format("[GuildMasterChestController] {} failed on value: '{}'", parser, value));
  result = parsed.value_or(T{});
  return parsed.has_value();
}

}  // namespace

bool GuildMasterChestController::TryParseBool(const std::string& value, bool& result) {
  return Take(ParseBool(value), "TryParseBool", value, result);
}

bool GuildMasterChestController::TryParseInt(const std::string& value, int& result) {
  return Take(ParseInt(value), "TryParseInt", value, result);
}

void GuildMasterChestController::Awake() {
  openButton->Bind("Open", *this, &GuildMasterChestController::Open);
  openButton->gameObject().SetActive(false);
}

void GuildMasterChestController::Setup() {
  ChestDataManager& store = *ChestDataManager::Instance;
  for (int slot = 0; slot < Chest::kInventorySlots; ++slot) {
    if (!store.inventory()[slot].hasChest) continue;
    inventoryCards[slot] = CreateChestCard(store.inventory()[slot], *inventorySlots[slot], guild::kSeated);
    inventoryCards[slot]->boxCollider->enabled = true;
  }
  // This card's collider is not turned on, so a chest at work cannot be dragged back to the shelf.
  if (store.workSlot().hasChest) PutToWork(CreateChestCard(store.workSlot(), *chestSlot, {0, 0, 0}));
  UpdateHint();
  // Last, so that it lies over every card.
  LoadManager::Instance->HideLoadOverlay(guildMasterController->NextBand());
}

GuildMasterCard& GuildMasterChestController::CreateChestCard(const CurrentUnlock& chest, GameObject& slot, Vec3 at) {
  GuildMasterCard& card = guildMasterController->SpawnCard(slot, at);
  card.gameObject().name = fmt::format("Chest /{} /{}", chest.type, chest.rank);
  card.type = GuildMasterCard::Type::chest;
  card.chestType = chest.type;
  card.chestRank = chest.rank;
  // Create runs the card's Setup, which reads the type, so the fields above must be filled first.
  card.card->Create(CardType::Chest, chest.rank);
  card.MoveCardToLayer(guildMasterController->NextBand());
  return card;
}

Routine GuildMasterChestController::CoMoveCardToUnlockSlot(Ref<GuildMasterCard> chestCard) {
  // The slot number is kept because the store is not changed until the card has landed, 0.7
  // seconds later.
  const int shelfSlot = RemoveCardFromInventory(*chestCard);
  chestCard->boxCollider->enabled = false;
  // Comes before the tweens, whose local targets are meant in the work slot's space: first 100
  // above it, then its centre.
  chestCard->gameObject().SetParent(chestSlot);
  tween::MoveLocal(chestCard, {0, 100, 0}, 0.2f, Ease::InOutSine);
  co_await Seconds{0.5f};
  chestCard->ToggleDrag(false);
  tween::MoveLocal(chestCard, {0, 0, 0}, 0.2f, Ease::InExpo);
  co_await Seconds{0.2f};

  guildMasterController->Shake(5, 0.15f);
  Audio().Play("cardSelection");
  // Both slots change together, so that leaving on the way cannot lose the chest.
  ChestDataManager& store = *ChestDataManager::Instance;
  store.inventory()[shelfSlot].hasChest = false;
  store.workSlot() = {.hasChest = true, .type = chestCard->chestType, .rank = chestCard->chestRank};
  store.Save();
  PutToWork(*chestCard);
  UpdateHint();
  guildMasterController->canTap = true;
}

// Finds the card by identity, not by type or rank, since two chests may be alike. The card must
// lie on the shelf: 0 is also the answer when nothing matches.
int GuildMasterChestController::RemoveCardFromInventory(const GuildMasterCard& chestCard) {
  for (int slot = 0; slot < Chest::kInventorySlots; ++slot) {
    if (inventoryCards[slot] != &chestCard) continue;
    inventoryCards[slot] = nullptr;
    return slot;
  }
  return 0;
}

void GuildMasterChestController::PutToWork(GuildMasterCard& chestCard) {
  currentUnlockChest = chestCard;
  openButton->gameObject().SetActive(true);
  ShowOnBench(true, false);
}

void GuildMasterChestController::UpdateHint() {
  const bool hasStock =
      std::ranges::any_of(inventoryCards, [](const GuildMasterCard* card) { return card != nullptr; });
  // A chest at work outranks the stock: with one on the bench and two on the shelf the hint is
  // "open" and the arrow stays hidden.
  const char* hint = currentUnlockChest ? "open" : hasStock ? "drag" : "none";
  hintText->SetText(Translate(fmt::format("guildmaster.chest.hint.{}", hint)));
  dragArrow->SetActive(hasStock && !currentUnlockChest);
}

void GuildMasterChestController::ShowOnBench(bool hasChest, bool chestOpen) {
  using enum GuildMasterAnimationController::GuildMasterAnimType;
  GuildMasterAnimationController& figure = *guildMasterController->guildMasterAnimationController;
  figure.hasChest = hasChest;
  figure.chestOpen = chestOpen;
  // The figure works only at a closed chest. An open chest and an empty bench both leave it idle.
  figure.Play(hasChest && !chestOpen ? working : idle);
}

}  // namespace bw
