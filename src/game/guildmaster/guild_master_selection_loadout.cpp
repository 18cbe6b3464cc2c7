/*
 * Keeps the loadout: seats the stored cards at setup, takes in added cards, sends removed ones
 * back to the carousel and stores the IDs after a change. The array inventoryCards leads and the
 * rest follows: it changes first, UpdateSelectedcards writes it out, and only then does the card
 * fly. Seat is the step that stored and added cards share.
 */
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
    // An ID that is stored twice takes one slot only.
    if (IsInLoadout(card)) continue;
    const int slot = GetNextFreeInventorySlot();
    Seat(card, slot);
    card.gameObject().SetParent(inventorySlots[slot], guild::kSeated);
  }
}

// Only books the card into the slot; the caller has to move it there, at once as in
// SeatStoredLoadout or by a flight as in CoAddCardToInventory. The card leaves the selection slot
// but stays the selected one.
void GuildMasterSelectionController::Seat(GuildMasterCard& card, int slot) {
  inventoryCards[slot] = card;
  card.MoveCardToLayer(guildMasterController->NextBand());
  card.boxCollider->enabled = true;
  card.inContent = false;
  if (cardInSelectionSlot == &card) cardInSelectionSlot = nullptr;
}

void GuildMasterSelectionController::UpdateSelectedcards() const {
  std::vector<int> ids;
  // Empty slots are left out, so positions are not remembered: a card alone in slot 1 is stored as
  // one ID and sits in slot 0 next time.
  for (const GuildMasterCard* card : inventoryCards) {
    if (card) ids.push_back(card->ID);
  }
  const bool isEquipment = selectionType == SelectionType::equipment;
  if (const std::optional<int> thief = guildMasterController->contractThiefID(); thief && isEquipment) {
    LoadoutOf(*thief) = FormatLoadout(ids);
    ThiefDataManager::Instance->Save();
  } else {
    Prefs().SetString(isEquipment ? pref::kSelectedEquipmentCards : pref::kSelectedThiefCard, FormatLoadout(ids));
    Prefs().Save();
  }
}

bool GuildMasterSelectionController::CheckFreeInventorySlot() const {
  // With all slots full the index is 0, whose slot is taken, so the answer is still false.
  return !inventoryCards[GetNextFreeInventorySlot()];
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
  ToggleScroll(false);
  Seat(*card, inventoryID);
  UpdateSelectedcards();
  co_await guildMasterController->guildMasterInteractionController->CoMoveCardToInventorySlot(
      card, inventorySlots[inventoryID]);
}

Routine GuildMasterSelectionController::CoRemoveCardFromInventory(Ref<GuildMasterCard> card) {
  guildMasterController->canTap = false;
  co_await CoReturnToCarousel(card);
  OpenInput();
}

Routine GuildMasterSelectionController::CoReturnToCarousel(Ref<GuildMasterCard> card) {
  constexpr float kLegSeconds = 0.3f;
  for (Ref<GuildMasterCard>& seated : inventoryCards) {
    if (seated == card) seated = nullptr;
  }
  UpdateSelectedcards();

  // The carousel would clip the card, so it flies under the slot. A swipe may change the selection at any time on the
  // way, so each leg asks afresh where the card belongs.
  const auto isSelected = [this, card] { return card == currentSelectedCard; };
  card->boxCollider->enabled = false;
  card->gameObject().SetParent(selectionSlot);
  tween::MoveLocal(card, LandingOf(*card) + Vec3{0, isSelected() ? 200 : 350, 0}, kLegSeconds, Ease::InOutSine);
  co_await Seconds{kLegSeconds};

  card->ToggleDrag(false);
  // Set at the top of the flight, before the way down: by default 53 for a landing in the slot, or
  // 31 for one in the carousel.
  card->MoveCardToLayer(isSelected() ? layerOnTopBoard : layerBehindBoard);
  tween::MoveLocal(card, LandingOf(*card), kLegSeconds, isSelected() ? Ease::InOutSine : Ease::InSine);
  Audio().Play("inventoryAdd");
  co_await Seconds{kLegSeconds};

  // In the slot, UpdateCardStatus settles whether the card can be grabbed again; a card that goes
  // home keeps its collider off.
  if (isSelected()) {
    PutInSlot(*card);
    UpdateCardStatus(*card);
  } else {
    SendHome(*card);
  }
}

// Where its placeholder stands, as seen from the selection slot.
Vec3 GuildMasterSelectionController::LandingOf(const GuildMasterCard& card) const {
  // Only the x is taken over. The selected card's placeholder stands in the slot itself, which
  // gives x 0 and so a landing in its middle.
  return {selectionSlot->ToWorld().Undo(card.cardPlaceholder->gameObject().position()).x, 0, guild::kSelected.z};
}

}  // namespace bw
