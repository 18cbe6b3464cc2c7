// What the path comes to.
#include "game/heist/path/preview_ui_controller.h"

#include "engine/platform/preference_store.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/contract_thief.h"
#include "game/heist/game_controller.h"
#include "game/heist/path/path_forecast.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/pref_keys.h"

namespace bw {

Routine PreviewUIController::CoUpdatePreviewUI(bool isDelayed, bool cardAdded, bool pathOnly) {
  // A reopening left over from an earlier preview must not open input while this one waits.
  if (!pathOnly) CancelReopening();
  if (isDelayed) co_await Seconds{0.25f};
  if (!pathOnly) co_await Until{CardIlluminationController::IsLightSettled};
  GameController& table = Table();
  Card& thief = *table.cardPlayer;

  const PathForecast forecast = ForecastPath();
  // Keeps the stealth shown until now, including a hide's refill, so that the warning is toggled
  // only when it has to change.
  const int shownStealth = std::exchange(table.currentStealth, forecast.stealth);
  currentGold = forecast.gold;
  table.isDead = forecast.isCaught;
  // The order matters: the shadow step and the warning need the stealth as it is before a hide
  // refills it, and the shadow step also reads the isDead set just above. ApplyHide may then raise
  // the stealth and put the warning out.
  CheckShadowStep();
  UpdateStealthWarning(shownStealth);
  ApplyHide();

  thief.cardPlayerUI->UpdatePlayerUI(currentGold);
  if (!pathOnly) ShowOnBoard();
  ShowOnPath();
  if (cardAdded && table.isDead) table.ShakeTable();
  if (table.currentStealth > 0 && thief.cardState->isVisible) thief.visibilityController->ToggleVisibility(false);
  if (pathOnly) co_return;
  // Stopped once more, since another preview may have started its own reopening during the waits
  // above.
  CancelReopening();
  reopening_ = StartRoutine(CoReopenInput());
}

void PreviewUIController::UpdateStealthWarning(int shownStealth) {
  const bool isOut = Table().currentStealth < 1;
  // From 3 to 0 the warning goes on; from 0 to -2 nothing is toggled.
  if (isOut != (shownStealth < 1)) Table().cardPlayer->cardPlayerUI->ToggleStealthWarning(isOut);
}

void PreviewUIController::ApplyHide() {
  GameController& table = Table();
  // Cleared before the checks, or StealthForNextCard would go on subtracting an old refill once
  // the path no longer ends at a hide.
  hideRefill_ = 0;
  if (!table.PathEnd().Is(CardType::Hide)) return;
  CardState& hide = *table.PathEnd().cardState;
  const bool isUsable = !hide.isDisabled && !hide.isIlluminated && !hide.hasClimbingGloves && !table.isDead;
  hide.selectedValue = isUsable ? std::max(table.maxStealth - table.currentStealth, 0) : 0;
  // With FixedStealth the card still gets its refill value, but the thief's stealth stays as it
  // is.
  if (hide.selectedValue == 0 || IsPlaying(ContractThief::FixedStealth)) return;

  hideRefill_ = hide.selectedValue;
  table.currentStealth = table.maxStealth;
  table.cardPlayer->cardPlayerUI->ToggleStealthWarning(false);
  // Gold and stealth must stay one number here: with 4 gold on the table and a refill to 10, the
  // path brings 6.
  if (IsPlaying(ContractThief::GoldIsStealth)) currentGold = table.currentStealth - table.gold;
}

// With a maximum of 5 and -1 on arrival, the refill is 6 and the preview shows 5, but the next
// card is met with 5 - 6 = -1.
int PreviewUIController::StealthForNextCard() const { return Table().currentStealth - hideRefill_; }

Routine PreviewUIController::CoReopenInput() {
  co_await Seconds{0.5f};
  const auto isMarked = [](const Card* card) { return card->cardState->isShadowStepped; };
  const bool needsHint =
      !Prefs().GetBool(pref::kHasShownMiniTutShadowStep) && std::ranges::any_of(Table().cards.ByColumn(), isMarked);
  // While the hint is due, input stays closed and the tutorial is shown instead. The preference is
  // saved first, so the hint comes only once.
  Table().canTap = !needsHint;
  if (!needsHint) co_return;
  Prefs().SetBool(pref::kHasShownMiniTutShadowStep, true);
  Prefs().Save();
  Tutor().ShowMiniTut();
}

std::vector<Ref<Card>> PreviewUIController::GetCardsToCheck() const {
  std::vector<Ref<Card>> reachable = Table().cards.ByColumn();
  std::erase_if(reachable, [](const Card* card) { return card->cardState->isSelected || !Table().CanStepTo(*card); });
  return reachable;
}

bool PreviewUIController::CheckFreeSneakForPath(const Card& cardToCheck) const {
  // The card is itself the path's end by now, so the approach comes from the card before it.
  // LookingBehavior is used unchecked in both methods: ask only about a card that has one.
  return cardToCheck.Get<LookingBehavior>()->MissesApproachFrom(Table().BeforePathEnd().cell());
}

bool PreviewUIController::CheckFreeSneakForCard(const Card& cardToCheck) const {
  return cardToCheck.Get<LookingBehavior>()->MissesApproachFrom(Table().PathEnd().cell());
}

// A thief in the dark with no stealth left slips past a dark looker instead of being caught by it.
void PreviewUIController::CheckShadowStep() {
  const GameController& table = Table();
  const bool isShadow = !table.cardPlayer->cardState->isIlluminated && table.currentStealth <= 0 && !table.isDead &&
                        CurrentGameMode() != GameMode::Tutorial;
  for (Card* card : table.cards.ByColumn()) {
    // Selected cards keep their mark, because ForecastPath reads it to let the thief past them.
    if (card->IsThief() || card->cardState->isSelected) continue;
    SetShadowStepped(*card, isShadow && table.CanStepTo(*card) && CanSlipPast(*card));
  }
}

bool PreviewUIController::CanSlipPast(const Card& card) const {
  const CardState& state = *card.cardState;
  return state.isDeadly && !state.isIlluminated && !state.canSeeInDark && !state.hasClimbingGloves &&
         !CheckFreeSneakForCard(card);
}

void PreviewUIController::RemovAllShadowSteps(bool excludeSelected) {
  for (Card* card : Table().cards.ByColumn()) {
    if (!excludeSelected || !card->cardState->isSelected) SetShadowStepped(*card, false);
  }
}

void SetShadowStepped(Card& card, bool marked) {
  if (std::exchange(card.cardState->isShadowStepped, marked) == marked) return;
  card.cardUI->RemoveShadowStep();
  if (marked) card.cardUI->ShowShadowStep();
}

}  // namespace bw
