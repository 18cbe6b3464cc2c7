/*
 * Raises a looker's alarm and takes it back. Alert makes a guard raise its own value, while the
 * other kinds call the watching humans, and then FollowBehavior is roused. Each raise is recorded
 * by the id of its cause in alertValueRaisedByCard on the card that was raised, so
 * RemoveAlertFromCard has to be called on each of those cards with that same cause.
 */
#include "game/behaviours/alert_behavior.h"

#include "engine/platform/terms.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/looker_voice.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_view.h"

namespace bw {
namespace {

constexpr float kFootHeight = -130;
constexpr auto kAlert = CardValueController::ValueUpdateType::alert;

void SoundAlarm(const Card& looker) {
  PlayLookerSound(looker.cardType, "AlarmSound");
  PlayLookerSound(looker.cardType, "AlarmVoice");
}

void CryIntruder(Card& looker) {
  const char* term = looker.Is(CardType::Owl)   ? "owl.intruder"
                     : looker.Is(CardType::Dog) ? "dog.intruder"
                                                : "guard.intruder";
  looker.ShowFloater(Translate(term), kFootHeight);
}

}  // namespace

void AlertBehavior::Alert(const Card& selectedCard, bool delayed) {
  // An owl is alarmed by dark cards too; the others need the card to be lit.
  if (alertBehaviorType != AlertBehaviorType::Owl && !selectedCard.cardState->isIlluminated) return;
  SoundAlarm(*card);
  if (alertBehaviorType == AlertBehaviorType::Guard) {
    Raise(selectedCard);
    card->ShowFloater("!", kHeadHeight);
  } else {
    CryIntruder(*card);
    // Records the alarm on the caller, whose own value stays as it was. The humans get their own
    // entries through Raise.
    alertValueRaisedByCard.push_back(selectedCard.ID());
    CallHumans(selectedCard, 0);
  }
  Get<FollowBehavior>()->Rouse(selectedCard, CardAnimationType::alert, delayed);
  card->UpdateCardLookingUI();
}

void AlertBehavior::AlertFromIlluminatedFrontApproach() {
  SoundAlarm(*card);
  // A warden's lantern went out as it joined the path.
  const bool looksLit = state().isIlluminated && !card->Is(CardType::Warden);
  card->view().cardAnimationController->Play(CardAnimationType::alert, looksLit);
  // Play is called directly here, not through Rouse, so the state is pushed by hand and no card is
  // followed.
  state().cardAnimationState.push_back(CardAnimationType::alert);
  state().hasAlarmedFromFrontApproach = true;
  CryIntruder(*card);
  // The looker itself is the cause: it is skipped in the call, and the humans record its id.
  CallHumans(*card, kFootHeight);
}

void AlertBehavior::Raise(const Card& cause) {
  card->valueController->UpdateCardValue(kAlert, true);
  alertValueRaisedByCard.push_back(cause.ID());
}

void AlertBehavior::CallHumans(const Card& cause, float labelRise) {
  for (Card* human : Table().cards.ByColumn()) {
    if (!human->cardState->IsWatchingHuman() || human == &cause) continue;
    human->Get<AlertBehavior>()->Raise(cause);
    human->ShowFloater("+1", labelRise);
  }
}

void AlertBehavior::RemoveAlertFromCard(const Card& selectedCard) {
  // One card may have raised the alarm more than once. With {7, 9, 7} and card 7 two entries go,
  // and a guard's value is lowered twice.
  const auto alarms = std::erase(alertValueRaisedByCard, selectedCard.ID());
  if (alarms == 0) return;
  if (alertBehaviorType == AlertBehaviorType::Guard) {
    for (size_t i = 0; i < alarms; ++i) card->valueController->UpdateCardValue(kAlert, false);
  }
  Get<FollowBehavior>()->Calm(selectedCard);
  card->UpdateCardLookingUI();
}

void AlertBehavior::UpdateAlertList() {
  std::erase_if(alertValueRaisedByCard, [](int id) { return !Table().cardIDManager->GetCardByID(id); });
}

}  // namespace bw
