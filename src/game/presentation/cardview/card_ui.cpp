/*
 * Draws every card that is built by BuildCard, and keeps its layers, fades and highlights in step.
 * Cards are pooled, so OnSpawned puts the look back to a known start and OnDespawned gives up the
 * image, particles and icons gathered in play. PlainParts, Marks and AllParts feed both the
 * layering and the fading, so a part missing from them would be left behind when the card fades.
 */
#include "game/presentation/cardview/card_ui.h"

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/effects/sorting_layer_exposed.h"

namespace bw {
namespace {

void SetPathOrder(int order) { Table().pathUIController->UpdatePathOrder(order); }

}  // namespace

void CardUI::OnSpawned() {
  CardView::OnSpawned();
  // The last fade may have left these transparent. The path and sight marks start at zero instead,
  // until something shows them.
  SetAlpha(PlainParts(), 1);
  pathIcon->color.a = 0;
  for (Sprite* icon : lookingDirIcons) {
    icon->gameObject().SetActive(false);
    icon->color.a = 0;
  }
  cardValueText->gameObject().SetActive(true);
  cardNumberBg->gameObject().SetActive(true);
  cardTypeText->gameObject().SetActive(false);
  currentRotation = 0;
}

void CardUI::OnDespawned() {
  CardView::OnDespawned();
  RemoveShadowStep();
  RemoveFlame();
  RemoveAllStateIcons();
  // The reference is cleared along with the despawn, so the checks in MoveCardToLayer and AllParts
  // cannot reach an image that is back in the pool.
  Despawn(std::exchange(staticCardImage, nullptr));
  card->hasStaticCardImage = false;
}

// With a layer of 100 the still image gets 102, the number's plate 104, texts and marks 105 and
// the particles 106, so each lies over what it belongs on.
void CardUI::MoveCardToLayer(int layer) {
  LayerSharedParts(layer);
  if (staticCardImage) staticCardImage->sortingOrder = layer + 2;
  cardNumberBg->sortingOrder = layer + 4;
  SetOrder(Marks(), layer + 5);
  SetOrder({lightBorderSprites.begin(), lightBorderSprites.end()}, layer + 5);
  SetOrder({cardValueText, cardTypeText, cardIcon}, layer + 5);
  if (shadowStepParticle) shadowStepParticle->UpdateOrder(layer + 6);
  if (flameParticle) flameParticle->UpdateOrder(layer + 6);
}

void CardUI::HideCard() {
  SetAlpha(AllParts(), 0);
  SetArtAlpha(0);
  // The flame is in none of the lists of parts, so setting their alpha would leave it burning.
  RemoveFlame();
}

void CardUI::FadeCardTo(float alpha, float time, bool /*lights*/) {
  Fade(AllParts(), alpha, time, Ease::OutSine);
  // The art and the flame go whatever `alpha` is; only the listed parts follow it.
  FadeArtOut();
  RemoveFlame();
}

void CardUI::FadeEquipmentCardTo(float alpha, float time) {
  // Marks and lights are not touched here, and the art vanishes at once instead of fading.
  Fade(PlainParts(), alpha, time, Ease::OutSine);
  SetArtAlpha(0);
}

Routine CardUI::CoToggleHighlight(bool active) {
  constexpr float kTime = 0.35f;
  const Ease ease = active ? Ease::OutBack : Ease::OutSine;
  Lift(active, kTime, ease);
  // A raised card is straightened, and a lowered one goes back to the tilt it had.
  tween::Rotate(this, active ? 0 : currentRotation, kTime, ease);
  tween::MoveLocal(cardShadow, active ? Vec3{15, -15, 0} : Vec3{0, 0, 0}, kTime, ease);
  if (active) {
    const int band = NextBand();
    // The card's own parts reach up to band + 6, so the path at band + 10 stays visible over it.
    SetPathOrder(band + 10);
    MoveCardToLayer(band);
    co_return;
  }
  co_await CoSettle(kTime);
  // Asked after the wait, since a path may have been started meanwhile; the order it was given
  // must then stand.
  if (Table().selectedCards.empty()) SetPathOrder(12);
}

void CardUI::TogglePreviewHighlight(bool active, PreviewColor colorType) {
  CardState& state = *card->cardState;
  // Red previews show no frame, so the highlight is put out at once and then stays at 0.
  const bool hasFrame = colorType != PreviewColor::Red;
  PrimeHighlight();
  if (!hasFrame) cardHighlight->color.a = 0;
  // The pickpocket mark ends with the preview, unless the card has been selected by then.
  if (!active && state.isFreeSneakPickpocketHighlighted && !state.isSelected) ToggleFreeSneakPickpocket(false);
  state.isPreviewHighlighted = active;
  tween::Fade(cardHighlight, active && hasFrame ? 0.5f : 0, 0.2f, Ease::OutSine);
}

void CardUI::ToggleDrag(bool active) {
  if (active) return PickUp(Ease::OutSine);
  tween::Scale(this, 1, 0.2f, Ease::InSine);
  tween::MoveLocal(cardShadow, {0, 0, 0}, 0.2f, Ease::InSine);
}

void CardUI::ShowShadowStep() {
  // A second call would otherwise lose the first particle without despawning it.
  if (shadowStepParticle) return;
  GameObject& mark = effects::Spawn("shadowStepPart", body, body->position(), cardBase->sortingOrder + 5);
  shadowStepParticle = mark.Get<SortingLayerExposed>();
}

void CardUI::RemoveShadowStep() { Despawn(std::exchange(shadowStepParticle, nullptr)); }

void CardUI::RemoveFlame() { Despawn(std::exchange(flameParticle, nullptr)); }

CardUI::Parts CardUI::PlainParts() const {
  return {cardBase, cardIcon, cardShadow, cardNumberBg, cardValueText, cardTypeText};
}

CardUI::Parts CardUI::Marks() const {
  // Built anew on each call, because the state icons come and go during play.
  Parts marks(lookingDirIcons.begin(), lookingDirIcons.end());
  marks.insert(marks.end(), stateIconSprites.begin(), stateIconSprites.end());
  marks.push_back(pathIcon);
  return marks;
}

CardUI::Parts CardUI::AllParts() const {
  Parts parts = PlainParts();
  for (const Parts& more : {Marks(), Lights()}) parts.insert(parts.end(), more.begin(), more.end());
  if (staticCardImage) parts.push_back(staticCardImage);
  return parts;
}

}  // namespace bw
