/*
 * Draws the thief's card: the portrait and two counters on top of what CardView shares. Gold and
 * stealth are read from the table at the moment UpdatePlayerUI runs, so a change there shows only
 * after the next call. The portrait is driven through the animation controller, and a stealth
 * warning changes both it and the tint of the stealth counter. The plain parts, the lights, the
 * portrait and the highlight are faded separately, since they come and go at different times.
 */
#include "game/presentation/cardview/card_player_ui.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_art.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/heist_pools.h"

namespace bw {
namespace {

using AnimationType = CardAnimationController::CardAnimationType;

// Gives the parts the icon colour of a card of that type.
void TintLike(CardType type, std::initializer_list<Renderer*> parts) {
  for (Renderer* part : parts) {
    part->color = CardUIUtility::GetColorForCardIconByType(part->color, ClassOf(type), type, false);
  }
}

// Stretches a counter's plate to the right, so that it holds its icon and its number.
void FitPlate(SlicedSprite& plate, Text& number) {
  constexpr float kPadding = 22;
  // The left edge stays put, so repeated calls do not make the plate drift. A plate 84 wide at
  // -120 starts at -162; with a number 60 wide at -84 the right edge is -84 + 60 + 22 = -2, which
  // gives a width of 160 and a centre of -82.
  const float left = plate.gameObject().localPosition.x - plate.dimensions.x / 2;
  const float right = number.gameObject().localPosition.x + number.size().x + kPadding;
  plate.dimensions.x = right - left;
  plate.gameObject().localPosition.x = (left + right) / 2;
}

}  // namespace

void CardPlayerUI::OnSpawned() {
  CardView::OnSpawned();
  // A card from the pool still has the flag as its last fade left it, which is cleared.
  fadeOutSwf = true;
  UpdatePlayerUI(0);
  TintLike(CardType::Player, {stealthIcon, playerStealthText});
  SetAlpha(PlainParts(), 1);
}

void CardPlayerUI::UpdatePlayerUI(int currentGold) {
  const GameController& game = Table();
  // The sign is always written, so 12 gold and a path worth 5 show as "12+5"; with nothing to add
  // it is just "12".
  playerGoldText->SetText(currentGold == 0 ? std::to_string(game.gold) : fmt::format("{}{:+}", game.gold, currentGold));
  playerStealthText->SetText(std::to_string(game.currentStealth));
  FitPlate(*goldBg, *playerGoldText);
  FitPlate(*stealthBg, *playerStealthText);
}

void CardPlayerUI::UpdateCardVisuals() {
  const bool isIlluminated = card->cardState->isIlluminated;
  cardBase->SetSprite(FaceSprite(CardType::Player, isIlluminated));
  TintLike(CardType::Treasure, {goldIcon, playerGoldText});
  cardAnimationController->Play(AnimationType::idle, isIlluminated);
}

void CardPlayerUI::ToggleStealthWarning(bool active) {
  // Borrows the guard's colour for the warning and the thief's own to end it.
  TintLike(active ? CardType::Guard : CardType::Player, {stealthIcon, playerStealthText});
  if (active) {
    Audio().Play("playerNoSneakPoints");
    // The point is in the body's space, level with the stealth counter, and has to be turned into
    // a world position for the effect.
    effects::Spawn("PlayerStealthWarningPart", body, body->ToWorld().Apply({-70, 195, 0}),
                   NextBand() + kEffectsAboveBand);
  }
  cardAnimationController->Play(active ? AnimationType::warning : AnimationType::idle, card->cardState->isIlluminated);
}

void CardPlayerUI::MoveCardToLayer(int layer) {
  LayerSharedParts(layer);
  // The plates lie one step below the icons and numbers, or they would cover them.
  SetOrder({goldBg, stealthBg}, layer + 4);
  SetOrder({goldIcon, stealthIcon, playerGoldText, playerStealthText}, layer + 5);
}

void CardPlayerUI::FadeCardTo(float alpha, float time, bool lights) {
  Fade(PlainParts(), alpha, time, Ease::InSine);
  if (lights) {
    SwitchOffCardLights();
    Fade(Lights(), alpha, time, Ease::InSine);
  }
  // One call uses the flag up: with it set, the portrait fades out whatever `alpha` is. The next
  // call then brings the portrait in, or leaves it alone when `alpha` is 0.
  if (std::exchange(fadeOutSwf, false)) {
    FadeArtOut();
  } else if (alpha > 0) {
    // The entrance: the portrait comes in with its card.
    tween::Run(*this, time, Ease::InSine, [this, alpha](float progress) { SetArtAlpha(alpha * progress); });
  }
}

void CardPlayerUI::HideCard() {
  SetAlpha(PlainParts(), 0);
  SetAlpha(Lights(), 0);
  SetArtAlpha(0);
}

Routine CardPlayerUI::CoToggleHighlight(bool active) {
  constexpr float kTime = 0.3f;
  // The card is raised above the others before it grows. On the way down it keeps its band while
  // CoSettle is awaited.
  if (active) MoveCardToLayer(NextBand());
  Lift(active, kTime, Ease::OutSine);
  FadeHighlight(active ? 1 : 0);
  if (!active) co_await CoSettle(kTime);
}

void CardPlayerUI::TogglePreviewHighlight(bool active, PreviewColor /*colorType*/) {
  PrimeHighlight();
  FadeHighlight(active ? 0.5f : 0);
}

// A single selected card is no path yet; the frame appears from the second on.
void CardPlayerUI::UpdatePlayerHighlightColor() { FadeHighlight(Table().selectedCards.size() >= 2 ? 1 : 0); }

void CardPlayerUI::FadeHighlight(float alpha) { tween::Fade(cardHighlight, alpha, 1, Ease::OutSine); }

void CardPlayerUI::ToggleDrag(bool active) {
  if (active) return PickUp(Ease::OutBack);
  tween::Scale(this, 1, 0.2f, Ease::InSine);
  tween::Scale(cardShadow, 0, 0.2f, Ease::InSine);
}

Routine CardPlayerUI::CoMoveParticle(std::string dir) {
  if (dir != "Empty") {
    effects::Spawn("MoveParticle" + dir, this, gameObject().position(), cardBase->sortingOrder + kEffectsAboveBand);
  }
  // Awaited for "Empty" too, so a step without a trail takes the caller the same one frame.
  co_await NextFrame{};
}

void CardPlayerUI::DisplayHideEffect() {
  Audio().Play("playerBoardClear");
  // Hung on the table's anchor instead of this card, so the effect stays in place when the card
  // moves on.
  auto& clip = AnimationPool().Spawn<Clip>("CardEffectHidden", Table().CardsAnchor);
  clip.gameObject().SetPosition(gameObject().position());
  SetSortingOrder(clip, NextBand() + kEffectsAboveBand);
  clip.RestartAll();
}

CardPlayerUI::Parts CardPlayerUI::PlainParts() const {
  // The highlight is left out on purpose of this list's use: OnSpawned sets all these to full
  // alpha, which would light the frame.
  return {cardBase, cardShadow, goldBg, stealthBg, goldIcon, stealthIcon, playerGoldText, playerStealthText};
}

}  // namespace bw
