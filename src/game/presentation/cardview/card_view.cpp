/*
 * Moves, layers and lights a card, and sees it off the table. Lifts and hops go through Raise,
 * which shifts the body and not the card, and isLifted_ remembers whether a lift is still to be
 * undone. The order of cardBase doubles as the record of the card's current band, which
 * LayerSharedParts writes and CoSettle reads. Since cards are pooled, OnSpawned clears the
 * offsets, highlight and glows that the previous use left behind.
 */
#include "game/presentation/cardview/card_view.h"

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/clip.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/fade_swf_to.h"
#include "game/presentation/effects/flicker.h"

namespace bw {
namespace {

constexpr float kLightFadeTime = 0.3f;
constexpr float kLift = 25;

}  // namespace

void CardView::OnSpawned() {
  isLifted_ = false;
  body->localPosition = {0, 0, 0};
  cardShadow->gameObject().localPosition = {0, 0, 0};
  cardShadow->gameObject().SetScale(1);
  cardHighlight->color = kWhite.WithA(0);
  SetAlpha(Lights(), 0);
}

// Clearing SWF matters as much as despawning it, because the art methods take a set SWF as a sign
// that there is art to draw.
void CardView::OnDespawned() {
  Despawn(SWF);
  SWF = nullptr;
}

void CardView::ResetHighlight() {
  gameObject().localRotation = 0;
  cardShadow->gameObject().localPosition = {0, 0, 0};
}

void CardView::Raise(float height, float time, Ease ease) {
  // Adds only the progress made since the last step and never sets an absolute height. A raise of
  // 25 adds 10 at progress 0.4 and the other 15 by the end, whatever other raises do in between.
  tween::Run(*body, time, ease, [moved = body.get(), height, done = 0.0f](float progress) mutable {
    moved->localPosition.y += height * (progress - done);
    done = progress;
  });
}

void CardView::Lift(bool active, float time, Ease ease) {
  card->cardState->isHighlighted = active;
  // Moves the body only on a change, so lifting twice does not raise the card by 50. The highlight
  // flag is written either way.
  if (std::exchange(isLifted_, active) != active) Raise(active ? kLift : -kLift, time, ease);
}

Routine CardView::CoSettle(float time) {
  constexpr int kRestingBand = 5;
  const int band = cardBase->sortingOrder;
  co_await Seconds{time};
  // A card that was lifted again or sent on its way meanwhile stays on its newer band.
  if (cardBase->sortingOrder == band) MoveCardToLayer(kRestingBand);
}

void CardView::PickUp(Ease shadowEase) {
  constexpr float kTime = 0.2f;
  tween::Scale(this, 1.05f, kTime, Ease::OutBack);
  tween::MoveLocalBy(cardShadow, {50, -50}, kTime, shadowEase);
  // A card that is carried off the path would keep its lift wherever it lands.
  if (std::exchange(isLifted_, false)) Raise(-kLift, kTime, Ease::OutSine);
}

// Needs a time above 0.1, as the fades end that much before the lift does.
Routine CardView::CoRemoveCard(float time) {
  Audio().Play("cardSelection");
  SwitchOffCardLights();
  MoveCardToLayer(NextBand());
  Raise(35, time, removalEase_);
  tween::Rotate(this, random::Int(-7, 7), time, removalEase_);
  // Passes false for the lights, which SwitchOffCardLights is already fading.
  FadeCardTo(0, time - 0.1f, false);
  tween::Fade(cardHighlight, 0, time - 0.1f, removalEase_);
  // The extra 0.3 seconds equals kLightFadeTime, so the glows are out before the card goes back to
  // its pool, however short the time.
  co_await Seconds{time + 0.3f};
  Despawn(this);
}

void CardView::DisplayCardLight(LightDirections position, bool active) {
  const auto side = static_cast<std::size_t>(position);
  for (Sprite* light : {lightSprites[side].get(), lightBorderSprites[side].get()}) {
    auto& flicker = *light->Get<CardLightFlicker>();
    // Read before ToggleFlicker, so that it tells how the light was before this call. A light that
    // was already dark needs no fade.
    const bool wasDark = !flicker.canFlicker && light->color.a == 0;
    flicker.ToggleFlicker(active);
    if (!active && !wasDark) tween::Fade(light, 0, kLightFadeTime, Ease::InSine);
  }
}

void CardView::SwitchOffCardLights() {
  using enum LightDirections;
  for (const LightDirections side : {top, right, left, bottom}) DisplayCardLight(side, false);
}

void CardView::DisableCardLights() { Fade(Lights(), 0, kLightFadeTime, Ease::InSine); }

void CardView::SetAlpha(const Parts& parts, float alpha) {
  for (Renderer* part : parts) part->color.a = alpha;
}

void CardView::Fade(const Parts& parts, float alpha, float time, Ease ease) {
  for (Renderer* part : parts) tween::Fade(part, alpha, time, ease);
}

void CardView::SetOrder(const Parts& parts, int order) {
  for (Renderer* part : parts) part->sortingOrder = order;
}

CardView::Parts CardView::Lights() const {
  Parts lights(lightSprites.begin(), lightSprites.end());
  lights.insert(lights.end(), lightBorderSprites.begin(), lightBorderSprites.end());
  return lights;
}

// Leaves gaps between the parts. On band 5 the shadow is at 4, the face at 5, the art at 7, and
// the frame and glows at 8.
void CardView::LayerSharedParts(int layer) {
  cardShadow->sortingOrder = layer - 1;
  cardBase->sortingOrder = layer;
  if (SWF) SetSortingOrder(SWF, layer + 2);
  cardHighlight->sortingOrder = layer + 3;
  SetOrder(Lights(), layer + 3);
}

void CardView::SetArtAlpha(float alpha) {
  if (SWF) SWF->SetColor(kWhite.WithA(alpha));
}

void CardView::FadeArtOut() {
  if (SWF) StartRoutine(Get<FadeSWFTo>()->CoFadeTo());
}

void CardView::PrimeHighlight() {
  cardHighlight->color = kWhite.WithA(card->cardState->isPreviewHighlighted ? 100 / 255.0f : 0);
}

}  // namespace bw
