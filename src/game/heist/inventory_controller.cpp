/*
 * Fills the tray's slots and moves the tray and the arm. A new heist picks its loadout by game
 * mode and deals it card by card after the arm has swung in; a continued one puts the saved cards
 * straight into their slots. Which card sits where is kept in the table's inventoryCards:
 * FirstFreeSlot reads it, PutInSlot fills it and RemoveCardFromInventory clears it. The two
 * routines that add a card claim their slot before their first wait, so calls that overlap don't
 * pick the same one.
 */
#include "game/heist/inventory_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/preference_store.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/seeded_deck.h"
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/save/game_state.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/shell/camera_resize_controller.h"
#include "game/shell/data/equipment_data_manager.h"
#include "game/shell/data/loadout.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kArmRestX = 827;

struct TrayLayout {
  float trayY;
  float armY;
  // None: as the scene has it.
  std::optional<float> slotsY;
};

TrayLayout LayoutForScreen() {
  // Asked before the height, so a tall screen takes this layout whatever its height class.
  if (UIUtility::IsTallScreen()) return {-2419, -2573, 130};
  switch (UIUtility::GetScreenHeight()) {
    case UIUtility::kTabletHeight: return {-1970, -2125, 60};
    case UIUtility::kShortHeight: return {-1920, -2078, std::nullopt};
    default: return {-2180, -2334, 130};
  }
}

std::vector<CardString> EquipmentCards(const std::vector<int>& ids) {
  std::vector<CardString> cards;
  for (const int id : ids) {
    const EquipmentCard& equipment = EquipmentDataManager::Instance->equipment.equipmentCards.at(id);
    const std::optional<CardType> type = ParseCardType(equipment.name);
    // Names that are no ability are skipped, so the later cards move up: three IDs with a bad
    // second one give cards for the first two slots.
    if (type && ClassOf(*type) == CardClass::Ability) cards.push_back({equipment.level, *type});
  }
  return cards;
}

std::vector<CardString> ContractLoadout() {
  const Thief& thief = ThiefDataManager::Instance->thieves.thief.at(ThiefID(ActiveContractThief()));
  std::vector<int> ids = ParseLoadout(thief.selectedEquipmentCards);
  // One random pick fills the whole loadout; the check for empty comes first because there would
  // be nothing to pick from.
  if (IsPlaying(ContractThief::TripleEquipment) && !ids.empty()) ids = std::vector(kLoadoutSize, random::Pick(ids));
  return EquipmentCards(ids);
}

std::vector<CardString> DailyLoadout() {
  const SeededDeck deck = StoredDeck(pref::kDailyDeck).value_or(SeededDeck{});
  std::vector<CardString> cards;
  for (const SeededEquipmentCard& equipment : deck.seededEquipmentCards) {
    // Cards beyond the loadout's size are ignored.
    if (cards.size() < kLoadoutSize) cards.push_back(equipment.card);
  }
  return cards;
}

std::vector<CardString> Loadout() {
  switch (CurrentGameMode()) {
    case GameMode::Normal: return EquipmentCards(ParseLoadout(Prefs().GetString(pref::kSelectedEquipmentCards)));
    case GameMode::Daily: return DailyLoadout();
    case GameMode::Contract: return ContractLoadout();
    default: return {};
  }
}

}  // namespace

float InventoryController::RestingTrayY() { return LayoutForScreen().trayY; }

// A phone hides the resting arm below its bottom edge; a screen with room under the tray, or a table shrunk to fit,
// would show it there, sleeve and all. So it rests at least this far below the view.
float InventoryController::RestingArmY() const {
  constexpr float kOutOfSight = 120;
  // Divided by the parent's scale to get the parent's units. With a visible height of 2000 and a
  // scale of 0.8 this is 2500, so the arm rests at -2620 rather than at a layout's -2334.
  const float bottom = CameraResizeController::VisibleHeight() / armAnchor->parent()->localScale.y;
  return std::min(LayoutForScreen().armY, -bottom - kOutOfSight);
}

void InventoryController::Awake() {
  const TrayLayout layout = LayoutForScreen();
  slots->localPosition.y = layout.slotsY.value_or(slots->localPosition.y);
  inventory->localPosition = {0, layout.trayY, 0};
}

Routine InventoryController::CoDisplayArmAnimation() {
  constexpr float kSwing = 1.15f;
  Audio().Play("inventoryArm");
  tween::MoveLocal(inventoryArmShadow, {0, 0, 0}, 0.8f, Ease::InOutSine);
  tween::MoveLocal(inventoryHandShadow, {0, 0, 0}, 0.8f, Ease::InOutSine);
  tween::Rotate(armAnchor, 1, kSwing, Ease::InOutSine);
  tween::Rotate(inventoryHand, 0, kSwing, Ease::InOutSine);
  tween::Scale(armAnchor, 1, kSwing, Ease::OutSine);
  tween::MoveLocal(armAnchor, {800, RestingArmY(), 0}, kSwing, Ease::InOutSine);
  // Waits out the swing, since the next tweens move the same anchor: it swings to 800, then
  // settles at kArmRestX.
  co_await Seconds{kSwing};
  tween::Rotate(armAnchor, 0, 0.5f, Ease::InOutSine);
  tween::MoveLocalX(armAnchor, kArmRestX, 0.5f, Ease::InOutSine);
  co_await Seconds{0.5f};
  co_await CoDealEquipmentCards();
}

// Has to match the pose in which CoDisplayArmAnimation ends; a new rest pose there needs the same
// change here.
void InventoryController::AlignArm() {
  armAnchor->SetScale(1);
  armAnchor->localRotation = inventoryHand->localRotation = 0;
  armAnchor->localPosition = {kArmRestX, RestingArmY(), 0};
  for (Sprite* shadow : {inventoryArmShadow, inventoryHandShadow}) shadow->gameObject().localPosition = {0, 0, 0};
}

Routine InventoryController::CoDealEquipmentCards() {
  const std::vector<CardString> loadout = Loadout();
  // Prefilled, so that unused slots still show up in the string: a single card with ID 7 gives
  // "7,empty,empty".
  std::vector<std::string> usedIDs(kInventorySlotCount, "empty");
  for (size_t i = 0; i < loadout.size(); ++i) {
    Card& card = Table().SpawnCard(loadout[i].type);
    card.cardUI->HideCard();
    card.Create(loadout[i].type, loadout[i].value);
    StartRoutine(CoAddCardToInventoryArm(card));
    usedIDs[i] = EquipmentDataManager::Instance->GetIDForEquipmentByName(Name(loadout[i].type));
    // Shorter than the 0.8 seconds that one card takes, but the tray's dips don't meet: this
    // card's ends at 0.8 and the next one's starts at 1.25.
    co_await Seconds{0.65f};
  }
  equipmentCardsUsedString = fmt::format("{}", fmt::join(usedIDs, ","));
}

std::optional<int> InventoryController::FirstFreeSlot() const {
  for (int slot = 0; slot < kInventorySlotCount; ++slot) {
    if (!Table().inventoryCards[slot]) return slot;
  }
  return std::nullopt;
}

// Claims the slot and hangs the card under its anchor, but leaves the local position to the
// callers.
void InventoryController::PutInSlot(Card& card, int slot) {
  card.MoveToFront();
  Table().inventoryCards[slot] = card;
  card.gameObject().SetParent(Table().inventorySlots[slot]);
}

void InventoryController::RemoveCardFromInventory(const Card& card) {
  for (Ref<Card>& slot : Table().inventoryCards) {
    // The other cards keep their slots; nothing moves up.
    if (slot == &card) slot = nullptr;
  }
}

Routine InventoryController::CoAddCardToInventoryArm(Ref<Card> card) {
  const std::optional<int> slot = FirstFreeSlot();
  if (!slot) co_return;
  PutInSlot(*card, *slot);
  card->gameObject().localRotation = 0;
  card->gameObject().localPosition = kInSlot + Vec3{0, 300, 0};
  card->gameObject().SetScale(0.95f);
  card->cardUI->FadeEquipmentCardTo(1, 0.2f);
  tween::Scale(card, 1, 0.2f, Ease::OutSine);
  co_await Seconds{0.4f};
  tween::MoveLocal(card, kInSlot, 0.2f, Ease::OutSine);
  co_await Seconds{0.2f};

  // The tray gives under the weight.
  const float armY = armAnchor->localPosition.y;
  // Both heights are read before the dip, so that the tray returns to exactly where it was.
  const float trayY = inventory->localPosition.y;
  tween::MoveLocalY(armAnchor, armY - 10, 0.1f, Ease::OutQuad);
  tween::MoveLocalY(inventory, trayY - 15, 0.1f, Ease::OutQuad);
  Audio().Play("inventoryAdd");
  co_await Seconds{0.1f};
  tween::MoveLocalY(armAnchor, armY, 0.1f, Ease::InQuad);
  tween::MoveLocalY(inventory, trayY, 0.1f, Ease::InQuad);
}

Routine InventoryController::CoAddCardToInventory(Ref<Card> card) {
  const std::optional<int> slot = FirstFreeSlot();
  if (!slot) co_return;
  card->cardState->isSelected = false;
  PutInSlot(*card, *slot);
  card->cardUI->UpdateCardValue();
  // Far or near means nothing off the board.
  card->cardUI->TogglePathIcon(false);
  card->cardUI->ToggleDrag(true);
  const float lift = InteractionController::GetCardSlotPosition();
  // Rises over the slot at its present depth, then SinkIntoSlot drops it in.
  tween::MoveLocal(card, {0, lift, card->gameObject().localPosition.z}, 0.3f, Ease::InSine);
  co_await Seconds{0.35f};
  card->cardUI->ToggleDrag(false);
  co_await Seconds{0.2f};
  SinkIntoSlot(*card);
}

void InventoryController::SinkIntoSlot(Card& card) {
  Audio().Play("inventoryAdd");
  // The depth jumps at once, so the card is behind the tray's front all the way down instead of
  // sliding through it.
  card.gameObject().localPosition.z = kInSlot.z;
  tween::MoveLocal(card, kInSlot, 0.2f, Ease::InSine);
}

void InventoryController::CreateInventory(const std::vector<Slot>& saved) {
  for (int slot = 0; slot < std::min<int>(saved.size(), kInventorySlotCount); ++slot) {
    // An empty slot is skipped but still counted, so each card returns to the slot it was saved
    // in.
    if (!saved[slot].hasCard) continue;
    Card& card = Table().SpawnCard(saved[slot].cardType);
    card.Create(saved[slot].cardType, saved[slot].value);
    // A new chest starts at its own value, whatever it is created with.
    card.cardState->value = card.cardState->currentValue = saved[slot].value;
    card.UpdateCardUI();
    PutInSlot(card, slot);
    card.gameObject().localPosition = kInSlot;
  }
}

}  // namespace bw
