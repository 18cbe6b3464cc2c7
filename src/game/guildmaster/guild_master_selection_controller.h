#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"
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
class GuildMasterSelectionController : public Component {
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
  Ref<Text> cardDescText;
  Ref<GuildMasterStatusUI> guildMasterStatusUI;
  // The sort orders of a card in the carousel and in the selection slot.
  int layerBehindBoard = 31;
  int layerOnTopBoard = 53;

  void Setup();

  // The carousel (guild_master_selection_controller.cpp).
  void CoSetCardToSlot(GuildMasterCard& card);
  void UpdateCardStatus(GuildMasterCard& GMcard);
  int GetHighestEquipmentCardID() const;

  // Its motion (guild_master_selection_scrolling.cpp). A swipe rests wherever it ends; the snaps are only on request.
  // Off ends a glide; on gives the ends their spring back.
  void ToggleScroll(bool enabled);
  // Content that is past an end jumps back.
  void SnapContentObjToPosition();
  // To the nearest card: at once, or gliding and then selecting it.
  void SnapcardsToNextPosition();
  Routine CoSnapCardsToNextPosition();
  // Fills the slot, if need be by a snap.
  void GetNextCardForSlot();
  // Lays the carousel out afresh.
  Routine UpdateCardList(bool isSetup, int indexOfRemovedCard);

  // The loadout (guild_master_selection_loadout.cpp). The first two hold the input until their card has settled.
  Routine CoAddCardToInventory(Ref<GuildMasterCard> card, int inventoryID);
  Routine CoRemoveCardFromInventory(Ref<GuildMasterCard> card);
  Routine CoReturnToCarousel(Ref<GuildMasterCard> card);
  void UpdateSelectedcards() const;
  bool CheckFreeInventorySlot() const;
  // 0 when all are full.
  int GetNextFreeInventorySlot() const;
  bool IsInLoadout(const GuildMasterCard& card) const;

 private:
  void Update() override;

  void SetupThief();
  void SetupCarousel();
  void AddCard(int id);
  void SeatStoredLoadout();
  Routine CoOpenInput();
  void OpenInput();
  void PutInSlot(GuildMasterCard& card);
  void SendHome(GuildMasterCard& card);
  void ChangePlaceholder(GuildMasterCardPlaceholder& placeholder);
  void Seat(GuildMasterCard& card, int slot);
  Vec3 LandingOf(const GuildMasterCard& card) const;
  // False when no card's place is near the slot.
  bool SelectPassingCard();
  void MeasureContent();
  float NearestSnapX() const;
};

}  // namespace bw
