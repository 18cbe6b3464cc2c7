#include "game/guildmaster/guild_master_selection_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/input/box_collider.h"
#include "engine/platform/terms.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"
#include "game/heist/cards/card.h"
#include "game/shell/data/equipment_data_manager.h"

namespace bw {
namespace {

constexpr float kSnapSpacing = 315;
constexpr float kSnapSeconds = 0.2f;
// How near the slot a passing card jumps into it.
constexpr float kPickDistance = 80;

const EquipmentCard& RecordOf(int id) { return EquipmentDataManager::Instance->equipment.equipmentCards.at(id); }

}  // namespace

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
  for (const Node part : {Node(thief.cardNumberBg), Node(thief.valueText), Node(thief.cardIcon)}) {
    part.object->SetActive(false);
  }
  thief.MoveCardToLayer(guildMasterController->NextBand());
  thief.UpdateSWFLayer();
}

void GuildMasterSelectionController::SetupCarousel() {
  for (int id = 0; id < Equipment::kCount; ++id) AddCard(id);
  scrollUI->contentLength = scrollUI->visibleLength + kSnapSpacing * (Equipment::kCount - 1);
  scrollUI->onPress.Connect(*this, [this] { StopGlide(); });
  scrollUI->onRest.Connect(*this, [this] { snap_ = StartRoutine(CoSnapCardsToNextPosition()); });
}

void GuildMasterSelectionController::AddCard(int id) {
  const EquipmentCard& record = RecordOf(id);
  GuildMasterCard& card = guildMasterController->SpawnCard(contentObj, {0, 0, 0});
  card.gameObject().name = fmt::format("{} / {}", record.name, id);
  card.ID = id;
  card.x = guild::kFirstHome.x + guild::kCardSpacing * static_cast<float>(id);
  card.y = guild::kFirstHome.y;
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
  ghost.MoveCardToLayer(guild::kCarouselOrder - 1);
  card.cardPlaceholder = ghost;
}

Routine GuildMasterSelectionController::CoOpenInput() {
  co_await Seconds{0.3f};
  guildMasterController->canTap = true;
}

void GuildMasterSelectionController::Update() {
  if (scrollUI && scrollUI->isSwiping()) GetNextCardForSlot();
}

// A tap beside the selected card brings the tapped one in.
void GuildMasterSelectionController::OnTap(const Gesture& gesture) {
  if (!scrollUI || !scrollUI->canScroll || gesture.selection != &scrollUI->gameObject()) return;
  scrollUI->Stop();
  StopGlide();
  snap_ = StartRoutine(CoSnapTo(IndexAt(MainCamera().ScreenToWorld(gesture.position).x)));
}

void GuildMasterSelectionController::GetNextCardForSlot() {
  const float slotX = selectionSlot->position().x;
  GuildMasterCard& nearest = *cards[IndexAt(slotX)];
  if (std::abs(contentObj->ToWorld().Apply(nearest.home()).x - slotX) < kPickDistance) CoSetCardToSlot(nearest);
}

int GuildMasterSelectionController::IndexAt(float worldX) const {
  const float x = contentObj->ToWorld().Undo({worldX, 0, 0}).x;
  return std::clamp(RoundToInt((x - guild::kFirstHome.x) / guild::kCardSpacing), 0, Equipment::kCount - 1);
}

void GuildMasterSelectionController::CoSetCardToSlot(GuildMasterCard& card) {
  if (currentSelectedCard == &card) return;
  Audio().Play("button");
  guildMasterController->Shake(2, 0.1f);
  if (cardInSelectionSlot) SendHome(*cardInSelectionSlot);
  cardInSelectionSlot = nullptr;
  if (card.inContent) {
    card.inContent = false;
    card.Rest();
    card.gameObject().SetParent(selectionSlot, guild::kSelected);
    card.MoveCardToLayer(guild::kSelectedOrder);
    cardInSelectionSlot = card;
  }
  currentSelectedCard = card;
  scrollArrowL->SetActive(&card != cards.front());
  scrollArrowR->SetActive(&card != cards.back());
  ChangePlaceholder(*card.cardPlaceholder);
  UpdateCardStatus(card);
}

void GuildMasterSelectionController::SendHome(GuildMasterCard& card) {
  card.Rest();
  card.gameObject().SetParent(contentObj, card.home());
  card.MoveCardToLayer(guild::kCarouselOrder);
  card.inContent = true;
  card.boxCollider->enabled = false;
}

void GuildMasterSelectionController::ChangePlaceholder(GuildMasterCardPlaceholder& placeholder) {
  if (GuildMasterCardPlaceholder* former = placeHolderInSelectionSlot) {
    former->gameObject().SetParent(contentObj, former->guildMasterCard->home());
    former->MoveCardToLayer(guild::kCarouselOrder - 1);
  }
  placeHolderInSelectionSlot = placeholder;
  placeholder.gameObject().SetParent(selectionSlot, {0, 0, 0});
  placeholder.MoveCardToLayer(guild::kSelectedOrder - 1);
}

void GuildMasterSelectionController::UpdateCardStatus(GuildMasterCard& GMcard) {
  const EquipmentCard& record = RecordOf(GMcard.ID);
  cardNameText->SetText(Translate("cardType." + record.name));
  cardDescText->SetText(Translate("cardDesc." + record.name));
  GMcard.boxCollider->enabled = record.isUnlocked || IsInLoadout(GMcard);
  guildMasterStatusUI->Setup(record, GMcard);
}

void GuildMasterSelectionController::ToggleScroll(bool enabled) {
  scrollUI->canScroll = enabled;
  if (enabled) return;
  scrollUI->Stop();
  StopGlide();
  GlideTo(currentSelectedCard->ID);
}

Routine GuildMasterSelectionController::CoSnapCardsToNextPosition() {
  return CoSnapTo(IndexAt(selectionSlot->position().x));
}

Routine GuildMasterSelectionController::CoSnapTo(int index) {
  GlideTo(index);
  co_await Seconds{kSnapSeconds};
  CoSetCardToSlot(*cards[index]);
}

void GuildMasterSelectionController::GlideTo(int index) {
  tween::MoveLocalX(contentObj, -kSnapSpacing * static_cast<float>(index), kSnapSeconds, Ease::OutBack);
}

void GuildMasterSelectionController::StopGlide() {
  snap_.Stop();
  tween::Kill(*contentObj);
}

}  // namespace bw
