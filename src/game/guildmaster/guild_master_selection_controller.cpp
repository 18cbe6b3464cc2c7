/*
 * Fills the equipment carousel and keeps one card selected while it is swiped. During a swipe,
 * Update looks for a card whose place is near the slot and passes it to CoSetCardToSlot, which
 * sends the former card home, brings the new one in, and refreshes arrows, placeholder and status.
 * The flag inContent tells whether a card is in the carousel, and PutInSlot and SendHome keep it
 * in step with the card's parent and layer.
 */
#include "game/guildmaster/guild_master_selection_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/input/box_collider.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_interaction_controller.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"
#include "game/heist/cards/card.h"
#include "game/shell/data/equipment_data_manager.h"

namespace bw {
namespace {

// How near the slot a passing card jumps into it.
constexpr float kPickDistance = 80;

const EquipmentCard& RecordOf(int id) { return EquipmentDataManager::Instance->equipment.equipmentCards.at(id); }

}  // namespace

// The order matters: the carousel makes the cards, the stored loadout takes some of them out, and
// only then is the first one selected. If that one is already seated, it stays there and just its
// placeholder goes to the slot.
void GuildMasterSelectionController::Setup() {
  if (selectionType == SelectionType::thieves) return SetupThief();
  SetupCarousel();
  SeatStoredLoadout();
  CoSetCardToSlot(*cards.front());
  StartRoutine(CoOpenInput());
}

void GuildMasterSelectionController::SetupThief() {
  GuildMasterCard& thief = guildMasterController->SpawnCard(inventorySlots[0], guild::kSeated);
  thief.type = GuildMasterCard::Type::thief;
  thief.card->Create(CardType::Magpie);
  thief.cardNumberBg->gameObject().SetActive(false);
  thief.valueText->gameObject().SetActive(false);
  thief.MoveCardToLayer(guildMasterController->NextBand());
  thief.UpdateSWFLayer();
}

void GuildMasterSelectionController::SetupCarousel() {
  for (int id = 0; id < Equipment::kCount; ++id) AddCard(id);
  MeasureContent();
}

// The id is the key of the record, the card's place in the row and its index in cards, so ids must
// be added in rising order from 0.
void GuildMasterSelectionController::AddCard(int id) {
  const EquipmentCard& record = RecordOf(id);
  GuildMasterCard& card = guildMasterController->SpawnCard(contentObj, {0, 0, 0});
  card.gameObject().name = fmt::format("{} / {}", record.name, id);
  card.ID = id;
  card.SetHome(id);
  card.card->Create(Card::GetCardTypeFromString(record.name), record.level);
  card.unlockUI->SetActive(!record.isUnlocked);
  card.packLabel->SetSprite(fmt::format("equipmentCardIcon{}", id));
  SendHome(card);
  cards.emplace_back(card);

  auto& ghost = Pool::Named(guild::kPool)->Spawn<GuildMasterCardPlaceholder>(guild::kPlaceholderTemplate, contentObj);
  ghost.gameObject().name = record.name + " Placeholder";
  ghost.gameObject().localPosition = card.home();
  ghost.guildMasterCard = card;
  ghost.sprite->SetSprite(record.name);
  ghost.SetVisible(record.isUnlocked);
  // One below the card's own order, 30 against 31 by default, so that the card covers its
  // placeholder while it is home.
  ghost.MoveCardToLayer(layerBehindBoard - 1);
  card.cardPlaceholder = ghost;
}

Routine GuildMasterSelectionController::CoOpenInput() {
  co_await Seconds{0.3f};
  OpenInput();
}

void GuildMasterSelectionController::OpenInput() {
  ToggleScroll(true);
  guildMasterController->canTap = true;
}

// A turn of the wheel must not take the selected card out of the player's hand.
void GuildMasterSelectionController::Update() {
  if (!scrollUI || !scrollUI->isSwiping() || !scrollUI->canScroll) return;
  if (!guildMasterController->guildMasterInteractionController->draggedCard) SelectPassingCard();
}

bool GuildMasterSelectionController::SelectPassingCard() {
  // Compares in the content's own space, where the cards' places stay the same while the content
  // moves. With the slot at 640 there, a card at 630 is 10 away and is taken, while one at 945 is
  // 305 away and is not.
  const float slotX = contentObj->ToWorld().Undo(selectionSlot->position()).x;
  const auto passing = std::ranges::find_if(
      cards, [slotX](const GuildMasterCard* card) { return std::abs(card->x - slotX) < kPickDistance; });
  if (passing == cards.end()) return false;
  CoSetCardToSlot(**passing);
  return true;
}

void GuildMasterSelectionController::CoSetCardToSlot(GuildMasterCard& card) {
  if (currentSelectedCard == &card) return;
  tween::Kill(*contentObj);
  Audio().Play("button");
  guildMasterController->Shake(2, 0.1f);
  // The former card leaves before the new one moves in, as the slot holds one card at a time.
  if (GuildMasterCard* former = std::exchange(cardInSelectionSlot, nullptr)) SendHome(*former);
  // A card in the loadout, or on its way back from there, is not in the content and stays where it
  // is. CoReturnToCarousel puts it in the slot at the end if it is still selected.
  if (card.inContent) PutInSlot(card);
  currentSelectedCard = card;
  scrollArrowL->SetActive(card.ID > 0);
  scrollArrowR->SetActive(card.ID < GetHighestEquipmentCardID());
  ChangePlaceholder(*card.cardPlaceholder);
  UpdateCardStatus(card);
}

void GuildMasterSelectionController::PutInSlot(GuildMasterCard& card) {
  card.Rest();
  card.gameObject().SetParent(selectionSlot, guild::kSelected);
  card.MoveCardToLayer(layerOnTopBoard);
  card.inContent = false;
  cardInSelectionSlot = card;
}

void GuildMasterSelectionController::SendHome(GuildMasterCard& card) {
  card.Rest();
  card.gameObject().SetParent(contentObj, card.home());
  card.MoveCardToLayer(layerBehindBoard);
  card.inContent = true;
  card.boxCollider->enabled = false;
}

void GuildMasterSelectionController::ChangePlaceholder(GuildMasterCardPlaceholder& placeholder) {
  if (GuildMasterCardPlaceholder* former = placeHolderInSelectionSlot) {
    former->gameObject().SetParent(contentObj, former->guildMasterCard->home());
    former->MoveCardToLayer(layerBehindBoard - 1);
  }
  placeHolderInSelectionSlot = placeholder;
  placeholder.gameObject().SetParent(selectionSlot, {0, 0, 0});
  placeholder.MoveCardToLayer(layerOnTopBoard - 1);
}

void GuildMasterSelectionController::UpdateCardStatus(GuildMasterCard& GMcard) {
  const EquipmentCard& record = RecordOf(GMcard.ID);
  cardDescText->SetText(Translate("cardType." + record.name) + "\n" + Translate("cardDesc." + record.name));
  // A locked card can be looked at in the slot but not grabbed. SendHome turned the collider off,
  // so this is what makes a selected card draggable.
  GMcard.boxCollider->enabled = record.isUnlocked || IsInLoadout(GMcard);
  guildMasterStatusUI->Setup(record, GMcard);
}

int GuildMasterSelectionController::GetHighestEquipmentCardID() const { return cards.empty() ? 0 : cards.back()->ID; }

}  // namespace bw
