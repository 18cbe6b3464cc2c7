/*
 * Springs a trap and can take its effect back. CoActivateTrap starts the sound and the visual
 * effects, then strikes by type: an alarm or a noise at once, a light after half a second. Each
 * strike lists the cards it reached in cardsAlarmedByThisTrap, and marked_ holds those whose mark
 * it set itself. DeactivateTrap works from these two lists, so once Forget has emptied them the
 * effect can no longer be undone here.
 */
#include "game/behaviours/trap_behavior.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/turning_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/effects/effects.h"

namespace bw {
namespace {

constexpr auto kAlert = CardValueController::ValueUpdateType::alert;

// Cards on the path and the thief are spared by alarms and lights.
bool IsWithinReach(const Card& card) { return !card.cardState->isSelected && !card.IsThief(); }

}  // namespace

void TrapBehavior::Setup() {
  state().currentValue = stealthRequirement;
  // The face was drawn a moment ago; only the number is new.
  card->cardUI->UpdateCardValue();
}

Routine TrapBehavior::CoActivateTrap() {
  ShowSprung(true);
  trapState = TrapState::activated;
  // Starts with empty lists, so that a later DeactivateTrap undoes this springing and no earlier
  // one.
  Forget();
  StartRoutine(CoDisplayDebris());
  StartRoutine(CoPlayTrapSound());
  if (trapType == TrapType::Alarm) RaiseNeighbours();
  if (trapType == TrapType::Noise) TurnLookers();
  if (trapType == TrapType::Light) StartRoutine(CoDisplayFireTrap());
  // The fire appears after 0.35 seconds, so the neighbours light up just behind it. For the other
  // types the wait only delays the end of the routine.
  co_await Seconds{0.5f};
  if (trapType == TrapType::Light) LightNeighbours();
}

void TrapBehavior::RaiseNeighbours() {
  for (Card* target : Table().cards.Beside(card->cell())) {
    if (!IsWithinReach(*target) || target->Is(CardType::Hide)) continue;
    // Listed whether or not it was marked before, since its value goes up each time and
    // DeactivateTrap has to lower it again.
    cardsAlarmedByThisTrap.push_back(target->ID());
    target->valueController->UpdateCardValue(kAlert, true);
    StartRoutine(CoDisplayAlert(target));
    Mark(*target);
  }
}

void TrapBehavior::LightNeighbours() {
  for (Card* target : Table().cards.Beside(card->cell())) {
    // A card that is already lit stays off the list; otherwise DeactivateTrap would put out a
    // light that came from elsewhere.
    if (!IsWithinReach(*target) || target->cardState->isIlluminated) continue;
    cardsAlarmedByThisTrap.push_back(target->ID());
    StartRoutine(CoDisplayLittleFire(target));
    Log(fmt::format("light Card: {}", target->ID()));
    // A doused light stays dark, and would never lose the mark.
    target->cardState->isLightTrapped = !target->cardState->exstinctByWaterArrow;
    StartRoutine(target->illuminationController->CoToggleIllumination(true));
  }
}

void TrapBehavior::TurnLookers() {
  StartRoutine(CoDisplayFlys());
  // A noise carries across the whole table, not just to the cards beside the trap.
  for (Card* looker : Table().cards.ByColumn()) {
    if (!looker->cardState->IsWatching()) continue;
    // A looker that already faces the trap is listed too, but it neither turns nor gets a mark.
    cardsAlarmedByThisTrap.push_back(looker->ID());
    const std::vector<NewLookingDir> turns = GetNewLookingDirsForCard(*looker);
    if (turns.empty()) continue;
    // The turn is recorded under the trap's own card, so it is undone when TurningBehavior is told
    // that this card has left.
    looker->Get<TurningBehavior>()->UpdateLookingDir(*card, turns);
    looker->Get<LookingBehavior>()->ShowSuspicion();
    Mark(*looker);
  }
}

std::vector<NewLookingDir> TrapBehavior::GetNewLookingDirsForCard(const Card& cardToCheck) const {
  using enum LookingDir;
  const int dx = cardToCheck.x - card->x;
  const int dy = cardToCheck.y - card->y;
  // The longer distance decides, and a tie goes to the vertical. With the trap at {0, 0}, a looker
  // at {2, 1} turns left, and one at {1, 1} turns up.
  const LookingDir toTrap = std::abs(dy) >= std::abs(dx) ? (dy > 0 ? up : down) : (dx > 0 ? left : right);

  const LookingBehavior& sight = *cardToCheck.Get<LookingBehavior>();
  if (sight.Looks(toTrap)) return {};
  std::vector<NewLookingDir> turns;
  // Each gaze may be the one that gives way, even one that points directly away from the trap. A
  // looker without a gaze gets no proposal.
  for (const LookingDir dir : sight.currentLookingDirs) turns.push_back({toTrap, dir});
  return turns;
}

void TrapBehavior::DeactivateTrap() {
  ShowSprung(false);
  trapState = TrapState::notPlayed;
  for (Card* target : CardsWithIDs(cardsAlarmedByThisTrap)) {
    if (trapType == TrapType::Alarm) target->valueController->UpdateCardValue(kAlert, false);
    if (trapType == TrapType::Light) StartRoutine(target->illuminationController->CoToggleIllumination(false));
  }
  // Marks that were there before this trap sprang are not in marked_ and so survive.
  for (Card* target : CardsWithIDs(marked_)) SetMark(*target, false);
  Forget();
}

void TrapBehavior::Forget() {
  cardsAlarmedByThisTrap.clear();
  marked_.clear();
}

void TrapBehavior::Mark(Card& target) {
  if (SetMark(target, true)) marked_.push_back(target.ID());
}

bool TrapBehavior::SetMark(Card& target, bool marked) {
  // Whatever is not an alarm counts as a noise here, so a light trap must not come through Mark;
  // LightNeighbours sets isLightTrapped itself.
  const bool isAlarm = trapType == TrapType::Alarm;
  bool& mark = isAlarm ? target.cardState->isAlarmTrapped : target.cardState->isNoiseTrapped;
  target.cardUI->ToggleStateIcon(isAlarm ? CardUI::StateIcons::alarmTrap : CardUI::StateIcons::noiseTrap, marked);
  // The exchange returns the old mark, so the answer is true only when the mark really changed.
  return std::exchange(mark, marked) != marked;
}

void TrapBehavior::ShowSprung(bool sprung) {
  if (card->hasStaticCardImage) {
    card->cardUI->ToggleStaticTrap(sprung);
  } else {
    card->PlayAnimation(sprung ? CardAnimationType::activated : CardAnimationType::idle);
  }
}

Routine TrapBehavior::CoDisplayDebris() {
  co_await Seconds{0.1f};
  Table().ShakeTable();
  effects::ScatterGlass(card->position());
}

// The arguments are taken by value because the routine still needs them after the wait, when the
// caller's own may be gone.
Routine TrapBehavior::CoDisplayEffect(std::string effect, float delay, Ref<Card> over, float rise) {
  co_await Seconds{delay};
  effects::SpawnTrapEffect(effect, over->position() + Vec3{0, rise, 0});
}

Routine TrapBehavior::CoPlayTrapSound() {
  co_await Seconds{trapType == TrapType::Light ? 0.35f : 0.3f};
  Audio().Play(Name(card->cardType));
}

}  // namespace bw
