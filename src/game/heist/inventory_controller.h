#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

class Card;
class Sprite;
struct Slot;

// The three equipment slots under the board, and the arm that brings the heist's equipment.
class InventoryController : public Component {
 public:
  // Where a card rests under its slot anchor: behind the front of the tray.
  static constexpr Vec3 kInSlot{0, 0, 10};

  // Set by the scene.
  Ref<GameObject> slots;
  Ref<GameObject> inventory;
  Ref<GameObject> armAnchor;
  Ref<GameObject> inventoryHand;
  Ref<GameObject> inventoryArm;
  Ref<Sprite> inventoryHandShadow;
  Ref<Sprite> inventoryArmShadow;

  // The IDs of the equipment that this heist began with, or "empty", one for each slot and joined by ",".
  std::string equipmentCardsUsedString;

  // Swings the arm in and deals the loadout.
  Routine CoDisplayArmAnimation();
  Routine CoDealEquipmentCards();
  // Puts the arm where the swing would have left it.
  void AlignArm();
  // The tray's local y once the table is laid out for this screen.
  static float RestingTrayY();

  bool CheckIfInventoryHasEmptySlot() const { return FirstFreeSlot().has_value(); }
  void RemoveCardFromInventory(const Card& card);
  // Both take the first free slot at once, and do nothing without one: for a card from the board, and for a new one.
  Routine CoAddCardToInventory(Ref<Card> card);
  Routine CoAddCardToInventoryArm(Ref<Card> card);
  // Lets a card that hovers over its slot drop in.
  static void SinkIntoSlot(Card& card);
  // Fills the slots at once, for a heist that is continued.
  void CreateInventory(const std::vector<Slot>& saved);

 private:
  void Awake() override;
  float RestingArmY() const;
  std::optional<int> FirstFreeSlot() const;
  void PutInSlot(Card& card, int slot);
};

}  // namespace bw
