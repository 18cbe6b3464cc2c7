/*
 * Moves the carousel: sets its scroll range, snaps it to a card and lays the cards out again. The
 * content moves left to show later cards, so the snap positions run from 0 downwards.
 * GetNextCardForSlot and CoSnapCardsToNextPosition call each other until a card is near the slot
 * or the slot is filled.
 */
#include <algorithm>

#include "engine/core/tween.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/layout.h"

namespace bw {
namespace {

constexpr float kSpringSeconds = 0.2f;
constexpr float kSnapSpacing = 315;
constexpr float kSnapSeconds = 0.2f;
constexpr float kLayOutSeconds = 0.3f;

}  // namespace

// The ends are where the first and the last card stand under the slot.
void GuildMasterSelectionController::MeasureContent() {
  scrollUI->contentLength = scrollUI->visibleLength + cards.back()->x - cards.front()->x;
}

void GuildMasterSelectionController::ToggleScroll(bool enabled) {
  if (enabled) {
    scrollUI->snapBackTime = kSpringSeconds;
  } else {
    scrollUI->swipeSpeed = 0;
  }
}

void GuildMasterSelectionController::SnapContentObjToPosition() { scrollUI->snapBackTime = 0; }

float GuildMasterSelectionController::NearestSnapX() const {
  // An offset of 700 is 2.2 spacings, so card 2 is nearest and the content goes to -630. The clamp
  // keeps an overshoot at either end on the first or the last card.
  const int index = std::clamp(RoundToInt(scrollUI->offset() / kSnapSpacing), 0, GetHighestEquipmentCardID());
  return -kSnapSpacing * static_cast<float>(index);
}

void GuildMasterSelectionController::SnapcardsToNextPosition() { contentObj->localPosition.x = NearestSnapX(); }

Routine GuildMasterSelectionController::CoSnapCardsToNextPosition() {
  tween::MoveLocalX(contentObj, NearestSnapX(), kSnapSeconds, Ease::OutBack);
  co_await Seconds{kSnapSeconds};
  GetNextCardForSlot();
}

void GuildMasterSelectionController::GetNextCardForSlot() {
  if (!SelectPassingCard() && !cardInSelectionSlot) StartRoutine(CoSnapCardsToNextPosition());
}

Routine GuildMasterSelectionController::UpdateCardList(bool isSetup, int indexOfRemovedCard) {
  for (int i = 0; i < std::ssize(cards); ++i) {
    GuildMasterCard& card = *cards[i];
    card.SetHome(i);
    // Cards in the slot or the loadout get their new home but are not moved.
    if (!card.inContent) continue;
    if (isSetup) {
      SendHome(card);
    } else {
      tween::MoveLocal(card, card.home(), kLayOutSeconds, Ease::OutBack);
    }
  }
  if (indexOfRemovedCard > 0) tween::MoveLocalBy(contentObj, {guild::kCardSpacing, 0}, kLayOutSeconds, Ease::OutBack);
  if (!isSetup) co_await Seconds{kLayOutSeconds};

  MeasureContent();
  isSetup || cardInSelectionSlot ? OpenInput() : GetNextCardForSlot();
}

}  // namespace bw
