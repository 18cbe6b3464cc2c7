#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/input/box_collider.h"
#include "engine/platform/preference_store.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_interaction_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/layout.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

std::string& LoadoutOf(int thiefID) {
  return ThiefDataManager::Instance->thieves.thief.at(thiefID).selectedEquipmentCards;
}

}  // namespace

void GuildMasterSelectionController::SeatStoredLoadout() {
  const std::optional<int> thief = guildMasterController->contractThiefID();
  for (const int id : ParseLoadout(thief ? LoadoutOf(*thief) : Prefs().GetString(pref::kSelectedEquipmentCards))) {
    GuildMasterCard& card = *cards[id];
    if (IsInLoadout(card)) continue;
    const int slot = GetNextFreeInventorySlot();
    inventoryCards[slot] = card;
    card.gameObject().SetParent(inventorySlots[slot], guild::kSeated);
    card.MoveCardToLayer(guildMasterController->NextBand());
    card.boxCollider->enabled = true;
    card.inContent = false;
  }
}

void GuildMasterSelectionController::UpdateSelectedcards() const {
  std::vector<int> ids;
  for (const GuildMasterCard* card : inventoryCards) {
    if (card) ids.push_back(card->ID);
  }
  if (const std::optional<int> thief = guildMasterController->contractThiefID()) {
    LoadoutOf(*thief) = FormatLoadout(ids);
    ThiefDataManager::Instance->Save();
  } else {
    Prefs().SetString(pref::kSelectedEquipmentCards, FormatLoadout(ids));
    Prefs().Save();
  }
}

int GuildMasterSelectionController::GetNextFreeInventorySlot() const {
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    if (!inventoryCards[slot]) return slot;
  }
  return 0;
}

bool GuildMasterSelectionController::IsInLoadout(const GuildMasterCard& card) const {
  return std::ranges::any_of(inventoryCards, [&card](const GuildMasterCard* seated) { return seated == &card; });
}

Routine GuildMasterSelectionController::CoAddCardToInventory(Ref<GuildMasterCard> card, int inventoryID) {
  guildMasterController->canTap = false;
  inventoryCards[inventoryID] = card;
  cardInSelectionSlot = nullptr;
  UpdateSelectedcards();
  co_await guildMasterController->guildMasterInteractionController->CoMoveCardToInventorySlot(
      card, inventorySlots[inventoryID]);
}

Routine GuildMasterSelectionController::CoRemoveCardFromInventory(Ref<GuildMasterCard> card) {
  guildMasterController->canTap = false;
  co_await CoReturnToCarousel(card);
  guildMasterController->canTap = true;
  ToggleScroll(true);
}

Routine GuildMasterSelectionController::CoReturnToCarousel(Ref<GuildMasterCard> card) {
  constexpr float kLegSeconds = 0.3f;
  for (Ref<GuildMasterCard>& seated : inventoryCards) {
    if (seated == card) seated = nullptr;
  }
  UpdateSelectedcards();

  // The carousel would clip the card, so it flies under the slot, and joins the carousel only when it has landed.
  const bool isSelected = card == currentSelectedCard;
  const float homeX = guild::kCardSpacing * static_cast<float>(card->ID - currentSelectedCard->ID);
  const Vec3 landing = guild::kSelected + Vec3{homeX, 0, 0};
  card->gameObject().SetParent(selectionSlot);
  tween::MoveLocal(card, landing + Vec3{0, isSelected ? 200 : 350, 0}, kLegSeconds, Ease::InOutSine);
  co_await Seconds{kLegSeconds};

  card->ToggleDrag(false);
  tween::MoveLocal(card, landing, kLegSeconds, isSelected ? Ease::InOutSine : Ease::InSine);
  Audio().Play("inventoryAdd");
  co_await Seconds{kLegSeconds};

  if (isSelected) {
    card->MoveCardToLayer(guild::kSelectedOrder);
    cardInSelectionSlot = card;
    UpdateCardStatus(*card);
  } else {
    SendHome(*card);
  }
}

}  // namespace bw
