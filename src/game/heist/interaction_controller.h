#pragma once

#include <map>

#include "engine/input/gesture_listener.h"
#include "game/heist/cards/card_type.h"

namespace bw {

class AbilityController;
class AbilityPreviewUIController;
class Card;
class MoveIcon;
class TextBubble;
class Tooltip;

// Turns gestures into play: a tap builds or cuts the path, a long press moves the thief or explains a card, and a drag
// plays equipment. It hands each tap on to the tutorial after the board has had it.
class InteractionController : public GestureListener {
 public:
  void OnTap(const Gesture& gesture) override;
  void OnFingerDown(const Gesture& gesture) override;
  void OnFingerUp(const Gesture& gesture) override;
  void OnLongPress(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture, DragPhase phase) override;

  // How far above its slot an equipment card is clear of the tray.
  static float GetCardSlotPosition();
  // Returns an equipment card to its slot and gives the turn back to the player.
  Routine MoveCardToOrgPosition(Ref<Card> card);
  // Drops the gesture in progress and all that it has started: the heist begins anew.
  void Interrupt();
  // Whether the lesson refuses the move just now or, without `scoreInput`, a tap on a card.
  bool CheckIfBlockedByTutorial(bool scoreInput) const;

 private:
  enum class Drag { None, InTray, Lifted };

  void Awake() override;
  void LateUpdate() override;

  bool IsBoardOpen() const;
  void TapCard(Card& card);
  bool CanCutAt(const Card& card) const;
  bool CanExtendTo(const Card& card) const;
  // Whether some card could join the path's end.
  bool LeadsOn() const;

  Routine CoDisplayConfirmIcon(Vec2 finger);
  Routine CoDisplayTooltipIcon(Vec2 finger);
  void CoDisplayToolTip(CardType type, float iconHeight);
  void ShowBubble(std::string_view term, Vec3 at);
  // Readies the description of each type that the deck, the board or the tray holds, before it can be held.
  void RehearseDescriptions();
  void Rehearse(CardType type);
  void ConfirmTutorialMove();
  void HideIcons();
  void EndHold();

  void StartDrag(const Gesture& gesture);
  void UpdateDrag(const Gesture& gesture);
  void LiftDraggedCard();
  void EndDrag(Card* droppedOn);

  Ref<AbilityController> abilityController_;
  Ref<AbilityPreviewUIController> abilityPreviewController_;

  bool fingerIsDown_ = false;
  // This touch has shown an icon, so its release is no tap.
  bool tooltipUsed_ = false;
  RoutineHandle pendingIcon_;
  Ref<MoveIcon> moveIcon_;
  Ref<Tooltip> toolTipIcon_;
  Ref<TextBubble> toolTipBubble_;
  std::map<CardType, Ref<TextBubble>> rehearsals_;

  Drag drag_ = Drag::None;
  Ref<Card> draggedCard_;
  Vec3 offSet_{0, 0, 0};
};

}  // namespace bw
