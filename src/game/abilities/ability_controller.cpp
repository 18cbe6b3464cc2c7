/*
 * Carries a dropped equipment card through its whole play. CoUseAbilityCard either sends the card
 * back or hands it to CoPlay, which flies it to the target, takes it out of the inventory and
 * compares the two values. A win pays the cost and then applies the effect, while a loss normally
 * uses up the card. Either way the card states are cleared and the table goes on with a deal or an
 * update.
 */
#include "game/abilities/ability_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/platform/terms.h"
#include "game/abilities/ability_rules.h"
#include "game/abilities/card_effect.h"
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

constexpr float kFadeTime = 0.5f;

// Runs on the table and is not waited for, so the play goes on while the card travels.
void ReturnToSlots(Ref<Card> card) { Table().StartRoutine(Table().inventoryController->CoAddCardToInventory(card)); }

}  // namespace

Routine AbilityController::CoUseAbilityCard(Ref<Card> abilityCard, Ref<Card> targetCard) {
  // Only a card that was lifted clear of the tray has marked any targets.
  const bool isMarked = targetCard->cardState->isHighlighted || targetCard->IsThief();
  // The mark alone is not enough: the rules are asked again for this pair of cards.
  if (isMarked && IsLegalTarget(*abilityCard, *targetCard)) {
    co_await CoPlay(abilityCard, targetCard);
  } else {
    co_await Table().interactionController->MoveCardToOrgPosition(abilityCard);
  }
}

void AbilityController::CheckCardWithoutValue(Card& card) {
  // With a cost of 0 a card of value 4 wins, pays nothing and returns to its slot with all 4.
  if (card.Is(CardType::Hide) || card.Is(CardType::Exit)) card.cardState->currentValue = 0;
}

Routine AbilityController::CoPlay(Ref<Card> abilityCard, Ref<Card> targetCard) {
  const CardType ability = abilityCard->cardType;
  abilityCard->cardUI->ToggleDrag(false);
  tween::Move(abilityCard, targetCard->position(), 0.2f, Ease::InSine);
  co_await Seconds{0.5f};
  Table().inventoryController->RemoveCardFromInventory(*abilityCard);

  // Read before the contest, which may lower the card's value or despawn the card. CoApply still
  // needs the full amount.
  const int value = abilityCard->cardState->currentValue;
  // Without a contest the cost is the card's own value, so it succeeds and is used up. Otherwise a
  // 5 on a 3 pays 3 and keeps 2, a 3 on a 3 is used up, and a 2 on a 3 fails.
  const int cost = RuleOf(ability).contest == Contest::None ? value : targetCard->cardState->currentValue;
  const bool succeeds = value >= cost;
  if (succeeds) {
    // Started without waiting, so it plays alongside the contest. It gets a position instead of
    // the card, which CoApply may despawn meanwhile.
    StartRoutine(CoAbilityEffect(targetCard->position(), ability));
    co_await CoWinContest(abilityCard, cost);
    co_await CoApply(ability, value, targetCard);
  } else {
    co_await CoLoseContest(abilityCard, targetCard);
  }

  Table().ClearCardStates();
  // Only a blackjack that succeeded empties a cell for good, so only then are cards dealt. After a
  // failed one the target is still in place.
  const bool hasLeftGap = succeeds && ability == CardType::BlackJack;
  Table().StartRoutine(hasLeftGap ? Table().CoDeal(true) : Table().CoUpdateCardStates(false));
}

Routine AbilityController::CoLoseContest(Ref<Card> abilityCard, Ref<Card> targetCard) {
  // The lesson cannot be finished without its rope arrow.
  if (abilityCard->Is(CardType::RopeArrow) && CurrentGameMode() == GameMode::Tutorial) {
    // Returned with its value untouched and without the failure message.
    ReturnToSlots(abilityCard);
    co_return;
  }
  Table().floaterManager->AddFloater(Translate("ability.failed"), NamedColor::White, *targetCard);
  if (RuleOf(abilityCard->cardType).contest == Contest::Fading) {
    abilityCard->cardUI->FadeCardTo(0, kFadeTime, false);
    co_await Seconds{kFadeTime};
    Despawn(abilityCard);
  } else {
    Despawn(abilityCard);
    co_await Seconds{0.3f};
  }
}

Routine AbilityController::CoWinContest(Ref<Card> abilityCard, int cost) {
  const AbilityRule& rule = RuleOf(abilityCard->cardType);
  // This contest has its delay before the card is paid for, the others after it.
  if (rule.contest == Contest::WaterArrow) co_await Seconds{rule.effectDelay};

  // Something is left over, so the card goes back with the rest.
  if (abilityCard->cardState->currentValue > cost) {
    abilityCard->cardState->currentValue -= cost;
    abilityCard->cardUI->UpdateCardValue();
    ReturnToSlots(abilityCard);
    co_await Seconds{rule.effectDelay};
  } else if (rule.contest == Contest::Fading) {
    abilityCard->cardUI->FadeCardTo(0, kFadeTime, false);
    co_await Seconds{rule.effectDelay};
    Despawn(abilityCard);
  } else {
    Despawn(abilityCard);
    // Other kinds go straight on to the effect.
    if (rule.contest == Contest::Quick) co_await Seconds{rule.effectDelay};
  }
}

Routine AbilityController::CoAbilityEffect(Vec3 target, CardType ability) {
  // Lets a frame pass, so none of this shows in the frame that started it.
  co_await NextFrame{};
  Table().ShakeTable(17);
  Audio().Play(Name(ability));
  effects::Spawn("abilityParticle", Table().CardsAnchor, target, NextBand() + kEffectsAboveBand);
  // Abilities without a clip end here, after the shake, sound and particles.
  if (RuleOf(ability).clip.empty()) co_return;
  auto& clip = AnimationPool().Spawn<CardEffect>(RuleOf(ability).clip, Table().CardsAnchor);
  clip.gameObject().SetPosition(target);
  StartRoutine(clip.CoDisplay(NextBand() + kEffectsAboveBand));
}

}  // namespace bw
