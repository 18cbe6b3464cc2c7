#pragma once

#include <array>
#include <optional>

#include "engine/input/gesture_listener.h"
#include "game/shell/data/loadout.h"

namespace bw {

class BoxCollider;
class GuildMasterCard;
class GuildMasterController;
class GuildMasterSelectionController;

// Takes the guild master scene's touches: taps advance a sequence, and drags move a card between the selection slot
// and the loadout, or a chest into the work slot. Whatever move a drop starts opens the input again.
class GuildMasterInteractionController : public GestureListener {
 public:
  // The card of the running drag.
  Ref<GuildMasterCard> draggedCard;
  // On only while a drag runs.
  std::array<Ref<BoxCollider>, kLoadoutSize> inventoryDropAreas;
  Ref<BoxCollider> chestInventoryDropArea;
  // From the finger to the card.
  Vec3 offSet{0, 0, 0};
  // The dragged card has not come free of its slot yet.
  bool firstDrag = true;
  Ref<GuildMasterController> guildMasterController;

  void OnTap(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture, DragPhase phase) override;
  void OnWheel(const Gesture& gesture, float notches) override;

  void ToggleDropAreas(bool enabled);
  // How far a seated card slides up before it comes free.
  static float GetCardSlotPosition();

  Routine CoMoveCardToInventorySlot(Ref<GuildMasterCard> card, Ref<GameObject> slot);
  // Back into the slot that it hangs under.
  Routine MoveCardToOrgPosition(Ref<GuildMasterCard> card);
  Routine CoSwapCards(Ref<GuildMasterCard> cardToAdd, Ref<GuildMasterCard> cardToRemove, int inventoryID);

 private:
  void Awake() override { ToggleDropAreas(false); }

  void BeginDrag(const Gesture& gesture);
  void Follow(GuildMasterCard& card, Vec3 finger);
  void EndDrag(GuildMasterCard& card, const GameObject* target);
  Routine MoveAfterDrop(GuildMasterCard& card, const GameObject* target);
  std::optional<int> LoadoutSlotAt(const GameObject* target) const;
  void StopCarousel();
  Routine CoSlideIntoSlot(Ref<GuildMasterCard> card);
  void FinishMove();
  GuildMasterSelectionController& equipment() const;
};

}  // namespace bw
