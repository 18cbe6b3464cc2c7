// Equipment is dragged out of its slot and dropped on a card.
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "game/abilities/ability_controller.h"
#include "game/abilities/ability_preview_ui_controller.h"
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// In front of the tray, but behind the board, so that the finger still finds the cards there.
constexpr float kCarriedDepth = 3;
constexpr float kFollowRate = 17;

}  // namespace

float InteractionController::GetCardSlotPosition() {
  switch (UIUtility::GetScreenHeight()) {
    case UIUtility::kTabletHeight: return 200;
    case UIUtility::kShortHeight: return 230;
    default: return 134;
  }
}

void InteractionController::OnDrag(const Gesture& gesture, DragPhase phase) {
  const bool isAllowed = IsBoardOpen() && Table().selectedCards.empty();
  if (phase == DragPhase::Started) {
    EndHold();
    if (isAllowed) StartDrag(gesture);
  } else if (drag_ != Drag::None) {
    if (!isAllowed) return EndDrag(nullptr);
    phase == DragPhase::Updated ? UpdateDrag(gesture) : EndDrag(CardOn(gesture.selection));
  }
}

void InteractionController::StartDrag(const Gesture& gesture) {
  Card* card = CardOn(gesture.selection);
  if (!card || !card->IsInSlot() || card->cardClass != CardClass::Ability) return;
  drag_ = Drag::InTray;
  draggedCard_ = card;
  offSet_ = card->position() - MainCamera().ScreenToWorld(gesture.position);
  card->MoveToFront();
}

void InteractionController::UpdateDrag(const Gesture& gesture) {
  GameObject& object = draggedCard_->gameObject();
  if (drag_ == Drag::InTray && object.localPosition.y >= GetCardSlotPosition()) LiftDraggedCard();

  const Vec3 here = object.position();
  Vec2 target = MainCamera().ScreenToWorld(gesture.position) + offSet_;
  if (drag_ == Drag::InTray) target.x = object.parent()->position().x;
  object.SetPosition({Lerp(Vec2(here), target, Clamp01(clock::DeltaTime() * kFollowRate)), here.z});
  abilityPreviewController_->HighlightAbilityCardForTarget(draggedCard_, gesture.selection);
}

void InteractionController::LiftDraggedCard() {
  drag_ = Drag::Lifted;
  Table().previewUIController->RemoveAllPreviewHighlights();
  Table().previewUIController->RemovAllShadowSteps(false);
  abilityPreviewController_->HighlightTargetCardsForAbility(draggedCard_);
  draggedCard_->cardUI->ToggleDrag(true);
  draggedCard_->gameObject().localPosition.z = kCarriedDepth;
  Audio().Play("inventoryRemove");
}

void InteractionController::EndDrag(Card* droppedOn) {
  const bool isPlayed = droppedOn && !droppedOn->IsInSlot();
  // A card that never rose out of the tray has marked no targets, so the dispatcher sends it back, but the thief
  // needs no mark: a flick onto it plays, and clears the board as the rise would have.
  if (isPlayed && drag_ == Drag::InTray && droppedOn->IsThief()) LiftDraggedCard();
  drag_ = Drag::None;
  Table().CloseInput();
  draggedCard_->cardUI->ToggleDrag(false);
  StartRoutine(isPlayed ? abilityController_->CoUseAbilityCard(draggedCard_, droppedOn)
                        : MoveCardToOrgPosition(draggedCard_));
  abilityPreviewController_->ResetHighlights(draggedCard_);
}

Routine InteractionController::MoveCardToOrgPosition(Ref<Card> card) {
  Table().CloseInput();
  const Vec3 from = card->gameObject().localPosition;
  const float lift = GetCardSlotPosition();
  if (from.y > lift || std::abs(from.x) > 1) {
    tween::MoveLocal(card, {0, lift, from.z}, 0.2f, Ease::InSine);
    co_await Seconds{0.25f};
  }
  InventoryController::SinkIntoSlot(*card);
  co_await Seconds{0.25f};
  Table().canTap = true;
  Table().previewUIController->Refresh();
}

}  // namespace bw
