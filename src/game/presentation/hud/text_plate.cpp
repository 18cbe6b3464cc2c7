/*
 * Builds, sizes, layers and fades the four parts that floating labels and bubbles share. Fit
 * leaves them at alpha 0, FadeTo brings them in, and CoLeave fades them out and despawns the
 * object.
 */
#include "game/presentation/hud/text_plate.h"

#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "game/heist/layer_manager.h"

namespace bw {
namespace {

// The shadow's picture fades out over this much more than its owner's size.
constexpr Vec2 kShadowBlur{80, 80};

}  // namespace

void TextPlate::Build(const TextStyle& style) {
  shadow = AddSliced(gameObject(), "softShadow", {0, 0}, {6, -12, 0});
  bg = AddSliced(gameObject(), "labelPlate", {0, 0});
  edge = AddSliced(gameObject(), "labelEdge", {0, 0});
  text = AddText(gameObject(), "", style);
}

void TextPlate::Fit(Vec2 textSize, Vec2 margin, Color plateColor, int orderAboveBand) {
  bg->color = plateColor.WithA(0);
  shadow->color.a = edge->color.a = text->color.a = 0;
  bg->dimensions = edge->dimensions = textSize + margin;
  // A text of 300 by 40 with a margin of 50 by 20 gets a plate of 350 by 60 and a shadow of 430 by
  // 140.
  shadow->dimensions = bg->dimensions + kShadowBlur;
  // One band serves all the parts, so shadow, plate and text lie on neighbouring orders.
  bg->sortingOrder = edge->sortingOrder = NextBand() + orderAboveBand;
  text->sortingOrder = bg->sortingOrder + 1;
  shadow->sortingOrder = bg->sortingOrder - 1;
}

void TextPlate::FadeTo(float alpha) {
  constexpr float kTime = 0.3f;
  tween::Fade(text, alpha, kTime, Ease::OutSine);
  tween::Fade(bg, alpha, kTime, Ease::OutSine);
  tween::Fade(edge, alpha, kTime, Ease::OutSine);
  tween::Fade(shadow, alpha / 2, kTime, Ease::OutSine);
}

Routine TextPlate::CoLeave() {
  FadeTo(0);
  tween::MoveLocalBy(this, {0, 25}, 0.5f, Ease::OutBounce);
  // Outlasts both the fade of 0.3 seconds and the move of 0.5.
  co_await Seconds{0.6f};
  Despawn(this);
}

}  // namespace bw
