/*
 * Runs the green highlight while an equipment card is dragged. HighlightTargetCardsForAbility sets
 * isHighlighted on the legal targets, HighlightAbilityCardForTarget reads that flag to tell
 * whether the dragged card is over one of them, and ResetHighlights clears both. The flag is the
 * only link between the steps, so targets must be marked before hovering is tested.
 */
#include "game/abilities/ability_preview_ui_controller.h"

#include "game/abilities/ability_controller.h"
#include "game/abilities/ability_rules.h"
#include "game/heist/game_controller.h"

namespace bw {
namespace {

void Mark(Card& card, bool marked) {
  card.cardState->isHighlighted = marked;
  card.TogglePreviewHighlight(marked, PreviewColor::Green);
}

}  // namespace

void AbilityPreviewUIController::HighlightTargetCardsForAbility(Ref<Card> abilityCard) {
  const bool isContested = RuleOf(abilityCard->cardType).contest != Contest::None;
  for (const Ref<Card>& card : Table().cards.ByColumn()) {
    if (isContested) AbilityController::CheckCardWithoutValue(*card);
    if (IsLegalTarget(*abilityCard, *card)) Mark(*card, true);
  }
  currentHighlightedCard = nullptr;
}

void AbilityPreviewUIController::HighlightAbilityCardForTarget(Ref<Card> abilityCard, GameObject* target) {
  Card* card = CardOn(target);
  const bool isOverTarget = card && !card->IsInSlot() && card->cardState->isHighlighted;
  currentHighlightedCard = isOverTarget ? card : nullptr;
  // Acts only on a change, so repeated calls over the same card do not toggle the highlight again.
  if (abilityCard->cardState->isHighlighted != isOverTarget) Mark(*abilityCard, isOverTarget);
}

void AbilityPreviewUIController::ResetHighlights(Ref<Card> abilityCard) {
  Mark(*abilityCard, false);
  for (const Ref<Card>& card : Table().cards.ByColumn()) {
    if (card->cardState->isHighlighted) Mark(*card, false);
  }
}

}  // namespace bw
