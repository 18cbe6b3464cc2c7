/*
 * Switches cards between lit and dark and spreads the change to their neighbours.
 * UpdateIllumination and CheckIllumination decide from the registered light sources and start
 * CoToggleIllumination, which changes flag and value at once, then waits for half a flip before
 * ShowLit or ShowDark. When a light source changes, these update the cards it lights, so one
 * switch can set off further flips. IsLightSettled tells when no card is still in that wait.
 */
#include "game/behaviours/card_illumination_controller.h"

#include "game/behaviours/door_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/feats.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/hud/table_light_controller.h"

namespace bw {
namespace {

using Icon = CardUI::StateIcons;

constexpr float kHalfAFlip = 0.25f;

bool Burns(const Card* source) { return source->IsLitLightSource(); }
bool BurnsOffPath(const Card* source) { return Burns(source) && !source->cardState->isSelected; }

CardView::LightDirections GlowOn(LookingDir side) {
  using Glow = CardView::LightDirections;
  if (IsVertical(side)) return side == LookingDir::up ? Glow::top : Glow::bottom;
  return side == LookingDir::left ? Glow::left : Glow::right;
}

}  // namespace

Routine CardIlluminationController::CoToggleIllumination(bool illuminated) {
  // A source put out by a water arrow cannot be lit again, though it can still be switched to
  // dark.
  const bool isDoused = illuminated && state().exstinctByWaterArrow;
  if (illuminated != state().isIlluminated && !isDoused) {
    card->valueController->UpdateCardValue(CardValueController::ValueUpdateType::illumination, illuminated);
    // Set before the wait, so a second call for the same state during the flip changes nothing.
    state().isIlluminated = illuminated;
    state().isPickpocketable = !illuminated;
    card->StartRoutine(CardUIUtility::CoFlipCard(card));
    // A count, not a flag, because a card can be switched back within the quarter second. Both
    // waits then run at once, and the card is settled only after the second.
    ++pendingSwitches_;
    co_await Seconds{kHalfAFlip};
    --pendingSwitches_;
    illuminated ? ShowLit() : ShowDark();
  }
  // Runs even when nothing was switched, so the lock icon is refreshed on each call.
  UpdateLockState(*card);
}

void CardIlluminationController::ShowLit() {
  if (state().canIlluminate) {
    feats::OnLightRekindled();
    card->UpdateIllumination();
    Table().tableLightController->ToggleLight(card->x, card->y, true);
  }
  CheckLightState();
  card->UpdateCardUI();
  card->visibilityController->UpdateVisibility();
  if (card->IsThief()) return;
  card->cardUI->AddStateIcon(Icon::illuminated);
  if (state().isLightTrapped) card->cardUI->AddStateIcon(Icon::lightTrap);
}

void CardIlluminationController::ShowDark() {
  if (state().canIlluminate) {
    // The flag went down before the wait, so these cards now judge by their other sources. One
    // that has another burning source stays lit.
    for (Card* lit : CardsWithIDs(state().illuminatingCards)) lit->illuminationController->UpdateIllumination();
    Table().tableLightController->ToggleLight(card->x, card->y, false);
  }
  if (card->Is(CardType::Hide) && !Table().isDead) state().isDisabled = false;
  card->UpdateCardUI();
  if (!card->IsThief()) card->cardUI->RemoveStateIcon(Icon::illuminated);
  card->view().DisableCardLights();
  card->visibilityController->UpdateVisibility();
  // Clears the trap and yields its old value in one step, so the icon is removed only if the trap
  // was set.
  if (std::exchange(state().isLightTrapped, false)) card->cardUI->RemoveStateIcon(Icon::lightTrap);
}

void CardIlluminationController::UpdateIllumination() {
  const bool deservesLight = std::ranges::any_of(CardsWithIDs(state().illuminatedByCards), Burns);
  CheckLightState();
  if (deservesLight == state().isIlluminated) return;
  // A card that can illuminate may be lit by this but not put out, even when no other source
  // burns.
  if (deservesLight || !state().canIlluminate) StartRoutine(CoToggleIllumination(deservesLight));
}

void CardIlluminationController::CheckIllumination() {
  CheckLightState();
  if (!state().isIlluminated || state().isSelected || state().canIlluminate) return;
  // Sources on the path no longer count here, unlike in UpdateIllumination. A card lit by two
  // sources stays lit when the first joins the path and goes dark when the second does.
  if (std::ranges::any_of(CardsWithIDs(state().illuminatedByCards), BurnsOffPath)) return;
  StartRoutine(CoToggleIllumination(false));
}

bool CardIlluminationController::IsLightSettled() {
  return std::ranges::none_of(Table().cards.ByColumn(),
                              [](const Card* card) { return card->illuminationController->pendingSwitches_ > 0; });
}

void CardIlluminationController::CheckLightState() {
  if (state().canIlluminate) return;
  for (const LookingDir side : kSides) {
    // A side without a card is skipped. For a neighbour that does not burn, the call still goes
    // out with false, which takes an old glow away.
    if (const Card* neighbour = Table().cards[card->cell().Toward(side)]) {
      card->view().DisplayCardLight(GlowOn(side), BurnsOffPath(neighbour));
    }
  }
}

}  // namespace bw
