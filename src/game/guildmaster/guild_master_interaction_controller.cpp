/*
 * Turns taps, drags and the mouse wheel into actions of the guild master scene. A drag runs from
 * BeginDrag through Follow to EndDrag, where MoveAfterDrop picks one routine from the card's
 * parent slot and the object under the finger. `firstDrag` stays true while a card has not yet
 * come free of its slot, and both the movement and the outcome of the drop depend on it. EndDrag
 * shuts `canTap`, and the chosen routine must open it again when the card has settled. The drop
 * areas are enabled only during a drag.
 */
#include "game/guildmaster/guild_master_interaction_controller.h"

#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/input/box_collider.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"

namespace bw {
namespace {

// The share of the way to the finger that a dragged card makes in a second.
constexpr float kFollowRate = 17;

}  // namespace

void GuildMasterInteractionController::OnTap(const Gesture&) {
  GuildMasterController& scene = *guildMasterController;
  if (scene.needToConfirmLoot) StartRoutine(scene.guildMasterChestController->CoNextChestOpenStep());
  // The flag is cleared as it is read, so one request takes one tap. The chest's gate above is
  // cleared by the step itself.
  if (std::exchange(scene.isCardUnlock, false)) StartRoutine(equipment().guildMasterStatusUI->CoNextCardUnlockStep());
}

void GuildMasterInteractionController::OnDrag(const Gesture& gesture, DragPhase phase) {
  if (phase == DragPhase::Started) return BeginDrag(gesture);
  // BeginDrag may have refused the card, yet the rest of the gesture still arrives.
  if (!draggedCard) return;
  if (phase == DragPhase::Updated) return Follow(*draggedCard, MainCamera().ScreenToWorld(gesture.position));
  // Lets go of the card first, so that later gestures cannot pull at it while its routine moves
  // it.
  EndDrag(*std::exchange(draggedCard, nullptr), gesture.selection);
}

// The selected card covers the middle of the carousel, which is where a mouse tends to rest.
void GuildMasterInteractionController::OnWheel(const Gesture& gesture, float notches) {
  if (!gesture.selection || !gesture.selection->IsUnder(*equipment().selectionSlot)) return;
  GestureListener& carousel = *equipment().scrollUI;
  // The carousel is passed as the selection, as if the pointer were over it and not over the card.
  carousel.OnWheel({.selection = &carousel.gameObject(), .position = gesture.position}, notches);
}

void GuildMasterInteractionController::BeginDrag(const Gesture& gesture) {
  GuildMasterCard* card = gesture.selection ? gesture.selection->Get<GuildMasterCard>() : nullptr;
  // A glide may have taken the card back into the carousel since the finger went down on it.
  if (!card || card->inContent || !guildMasterController->canTap) return;

  draggedCard = card;
  card->MoveCardToLayer(guildMasterController->NextBand());
  // Keeps the grip where the finger took hold. A card at x 100 grabbed at 110 gives -10, so a
  // finger at 210 leads it to 200.
  offSet = card->gameObject().position() - MainCamera().ScreenToWorld(gesture.position);
  firstDrag = true;
  if (card->type == GuildMasterCard::Type::equipment) StopCarousel();
  ToggleDropAreas(true);
}

void GuildMasterInteractionController::StopCarousel() {
  // A carousel that is springing back is snapped into place, and otherwise scrolling is switched
  // off. FinishMove switches it on again.
  const bool isSpringing = equipment().scrollUI->snapBackVelocity() != 0;
  isSpringing ? equipment().SnapContentObjToPosition() : equipment().ToggleScroll(false);
}

void GuildMasterInteractionController::Follow(GuildMasterCard& card, Vec3 finger) {
  GameObject& object = card.gameObject();
  const bool isSelected = card.IsIn(guild::kEquipmentSlotTag);
  // The selected card comes free with the first movement; one in a slot must first rise to the
  // slot's mouth.
  if (firstDrag && (isSelected || object.localPosition.y >= GetCardSlotPosition())) {
    firstDrag = false;
    card.ToggleDrag(true);
    Audio().Play(isSelected ? "cardSelection" : "inventoryRemove");
  }

  Vec3 target = finger + offSet;
  // Until it is free the card slides only up and down, in line with its slot.
  if (firstDrag) target.x = object.parent()->position().x;
  // At 60 frames a second the card covers 17 / 60, about 28 percent, of the remaining way per
  // frame. The clamp stops it from overshooting when a frame takes longer than 1/17 second.
  object.SetPosition(Lerp(object.position(), target, Clamp01(kFollowRate * clock::DeltaTime())));
}

void GuildMasterInteractionController::EndDrag(GuildMasterCard& card, const GameObject* target) {
  guildMasterController->canTap = false;
  ToggleDropAreas(false);
  StartRoutine(MoveAfterDrop(card, target));
}

// Not a coroutine itself: it decides at once and returns the routine for EndDrag to start.
Routine GuildMasterInteractionController::MoveAfterDrop(GuildMasterCard& card, const GameObject* target) {
  const std::optional<int> slot = LoadoutSlotAt(target);
  // The selected card fills an empty loadout slot or swaps with the card already there.
  if (card.IsIn(guild::kEquipmentSlotTag) && slot) {
    const Ref<GuildMasterCard> seated = equipment().inventoryCards[*slot];
    return seated ? CoSwapCards(card, seated, *slot) : equipment().CoAddCardToInventory(card, *slot);
  }

  const bool isPulledOut = !firstDrag;
  const bool showsCarousel =
      guildMasterController->currentGuildMasterMenu == GuildMasterController::GuildMasterMenu::equipment;
  // A loadout card is removed only if it cleared the mouth, was dropped on no loadout slot and has
  // the carousel in view to return to. Otherwise it goes back to its slot.
  if (card.IsIn(guild::kLoadoutSlotTag) && isPulledOut && !slot && showsCarousel) {
    return equipment().CoRemoveCardFromInventory(card);
  }

  GuildMasterChestController& workshop = *guildMasterController->guildMasterChestController;
  const bool isOverShelf = target == &chestInventoryDropArea->gameObject();
  // The work slot needs no exact aim: a chest dropped anywhere but on the shelf goes there,
  // provided that no other is at work.
  if (card.IsIn(guild::kChestSlotTag) && !isOverShelf && !workshop.currentUnlockChest) {
    return workshop.CoMoveCardToUnlockSlot(card);
  }
  if (card.IsIn(guild::kChestSlotTag) && isOverShelf) Log("drop: reset");
  return MoveCardToOrgPosition(card);
}

// Empty when the finger is over nothing or over any other object.
std::optional<int> GuildMasterInteractionController::LoadoutSlotAt(const GameObject* target) const {
  for (int slot = 0; slot < kLoadoutSize; ++slot) {
    if (target == &inventoryDropAreas[slot]->gameObject()) return slot;
  }
  return std::nullopt;
}

void GuildMasterInteractionController::ToggleDropAreas(bool enabled) {
  chestInventoryDropArea->enabled = enabled;
  for (BoxCollider* area : inventoryDropAreas) area->enabled = enabled;
}

float GuildMasterInteractionController::GetCardSlotPosition() { return MainCamera().screenHeight() == 960 ? 250 : 134; }

Routine GuildMasterInteractionController::CoMoveCardToInventorySlot(Ref<GuildMasterCard> card, Ref<GameObject> slot) {
  // The slide reads and sets local positions, so the new parent must be in place before it.
  card->gameObject().SetParent(slot);
  co_await CoSlideIntoSlot(card);
  // Covers the 0.2 second stretch that CoSlideIntoSlot leaves running, so that the shake comes
  // after the landing.
  co_await Seconds{0.25f};
  guildMasterController->Shake(3, 0.1f);
  FinishMove();
}

Routine GuildMasterInteractionController::MoveCardToOrgPosition(Ref<GuildMasterCard> card) {
  guildMasterController->canTap = false;
  if (card->IsIn(guild::kEquipmentSlotTag)) {
    card->ToggleDrag(false);
    tween::MoveLocal(card, guild::kSelected, 0.2f, Ease::InSine);
    Audio().Play("inventoryAdd");
  } else {
    co_await CoSlideIntoSlot(card);
    // Doubled, a return sounds heavier than a drop.
    Audio().Play("inventoryAdd");
    co_await Seconds{0.2f};
    guildMasterController->Shake(3, 0.1f);
  }
  co_await Seconds{0.25f};
  FinishMove();
}

// A card that has left its column first lines up over the slot. Ends as the last stretch begins.
Routine GuildMasterInteractionController::CoSlideIntoSlot(Ref<GuildMasterCard> card) {
  const Vec3 at = card->gameObject().localPosition;
  const float mouth = GetCardSlotPosition();
  card->ToggleDrag(false);
  // With the mouth at 134, a card at (0, 90) drops straight in, while one at (30, 90) or (0, 200)
  // goes to (0, 134) first.
  if (at.y > mouth || std::abs(at.x) > 1) {
    tween::MoveLocal(card, {0, mouth, at.z}, 0.2f, Ease::InSine);
    co_await Seconds{0.25f};
  }
  tween::MoveLocal(card, guild::kSeated, 0.2f, Ease::InSine);
  Audio().Play("inventoryAdd");
}

Routine GuildMasterInteractionController::CoSwapCards(Ref<GuildMasterCard> cardToAdd, Ref<GuildMasterCard> cardToRemove,
                                                      int inventoryID) {
  guildMasterController->canTap = false;
  // Started without being awaited, so the old card is still on its way when the new one sets off
  // 0.2 seconds later.
  StartRoutine(equipment().CoReturnToCarousel(cardToRemove));
  co_await Seconds{0.2f};
  co_await equipment().CoAddCardToInventory(cardToAdd, inventoryID);
}

// Undoes what the drag switched off. Both routines here that seat a card must end with it, or taps
// and drags would stay blocked.
void GuildMasterInteractionController::FinishMove() {
  guildMasterController->canTap = true;
  equipment().ToggleScroll(true);
}

GuildMasterSelectionController& GuildMasterInteractionController::equipment() const {
  return *guildMasterController->guildMasterEquipmentController;
}

}  // namespace bw
