#pragma once

#include <array>
#include <vector>

#include "engine/input/gesture_listener.h"
#include "game/shell/data/loadout.h"

namespace bw {

class GuildMasterCard;
class GuildMasterCardPlaceholder;
class GuildMasterController;
class GuildMasterStatusUI;
class ScrollArea;
class Text;

// The equipment menu: a carousel, the selection slot over its middle, and the loadout. Every card is in exactly one of
// the three. The thieves menu is the same component with a single thief card and no carousel.
class GuildMasterSelectionController : public GestureListener {
 public:
  enum class SelectionType { equipment, thieves };

  SelectionType selectionType = SelectionType::equipment;
  Ref<GameObject> contentObj, selectionSlot;
  Ref<ScrollArea> scrollUI;
  // Each shows while there are more cards on its side.
  Ref<GameObject> scrollArrowL, scrollArrowR;
  // By ID.
  std::vector<Ref<GuildMasterCard>> cards;
  // The card whose status is shown. It stands in the slot unless it is in the loadout; its placeholder always does.
  Ref<GuildMasterCard> currentSelectedCard, cardInSelectionSlot;
  Ref<GuildMasterCardPlaceholder> placeHolderInSelectionSlot;
  std::array<Ref<GameObject>, kLoadoutSize> inventorySlots;
  std::array<Ref<GuildMasterCard>, kLoadoutSize> inventoryCards;
  Ref<GuildMasterController> guildMasterController;
  Ref<Text> cardNameText, cardDescText;
  Ref<GuildMasterStatusUI> guildMasterStatusUI;

  void Setup();

  // The carousel (guild_master_selection_controller.cpp).
  void CoSetCardToSlot(GuildMasterCard& card);
  void UpdateCardStatus(GuildMasterCard& GMcard);
  // While scrolling is off the selection cannot change, so a moving card can count on its place.
  void ToggleScroll(bool enabled);
  // Glides to the nearest card and selects it.
  Routine CoSnapCardsToNextPosition();
  // Selects the card that is passing the slot, if there is one.
  void GetNextCardForSlot();

  // The loadout (guild_master_selection_loadout.cpp). The first two hold the input until their card has settled.
  Routine CoAddCardToInventory(Ref<GuildMasterCard> card, int inventoryID);
  Routine CoRemoveCardFromInventory(Ref<GuildMasterCard> card);
  Routine CoReturnToCarousel(Ref<GuildMasterCard> card);
  void UpdateSelectedcards() const;
  // 0 when all are full.
  int GetNextFreeInventorySlot() const;
  bool IsInLoadout(const GuildMasterCard& card) const;

 private:
  void Update() override;
  void OnTap(const Gesture& gesture) override;

  void SetupThief();
  void SetupCarousel();
  void AddCard(int id);
  void SeatStoredLoadout();
  Routine CoOpenInput();
  void SendHome(GuildMasterCard& card);
  void ChangePlaceholder(GuildMasterCardPlaceholder& placeholder);
  void GlideTo(int index);
  void StopGlide();
  Routine CoSnapTo(int index);
  int IndexAt(float worldX) const;

  RoutineHandle snap_;
};

}  // namespace bw
