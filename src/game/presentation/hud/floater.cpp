/*
 * Each label runs as one routine: it is set up unseen, waits until the queue grants it the card's
 * turn, pops up, hands the turn back and returns to the pool. Text labels and icons keep the same
 * order of Claim and Release, on which the rule of one label per card rests.
 */
#include "game/presentation/hud/floater.h"

#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/hud/floater_manager.h"

namespace bw {
namespace {

// A long label over an outer column would reach past the screen's edge.
Vec3 KeptOnScreen(Vec3 position, float width) {
  // On a view 1080 wide, a plate of 400 may stand at x from -340 to 340. A plate wider than the
  // view gets a room of 0 and is centred.
  const float room = std::max(0.0f, (MainCamera().VisibleSize().x - width) / 2);
  return {std::clamp(position.x, -room, room), position.y, position.z};
}

}  // namespace

Routine Floater::CoCreateFloater(Ref<FloaterManager> queue, std::string floaterText, Color floaterTextColor,
                                 Color floaterColor, Vec3 floaterPos, int floaterID) {
  text->color = floaterTextColor;
  text->SetText(floaterText);
  Fit(text->PreferredSize(floaterText), {50, 20}, floaterColor, 200);
  gameObject().SetScale(0.1f);
  // Needs the plate's width, which Fit has just set.
  gameObject().SetPosition(KeptOnScreen(floaterPos, bg->dimensions.x));

  while (!queue->Claim(floaterID, *this)) co_await EndOfFrame{};
  tween::Scale(this, 1, 0.5f, Ease::OutBounce);
  FadeTo(1);
  co_await Seconds{1};
  // Released before the label leaves, so the next one can pop up while this one fades.
  queue->Release(floaterID);
  co_await CoLeave();
}

Routine GuardFloaterController::CoDisplay(Ref<FloaterManager> queue, Color floaterColor, Vec3 floaterPos, int floaterID,
                                          bool isAlert) {
  // Sets the start of every value that the tweens below change, whatever the icon's last use left
  // behind.
  gameObject().SetScale(0);
  gameObject().localRotation = 0;
  gameObject().SetPosition(floaterPos);
  sprite->color = floaterColor.WithA(0);
  shadow->color = kBlack.WithA(0);
  sprite->sortingOrder = NextBand() + 30;
  shadow->sortingOrder = sprite->sortingOrder - 1;
  sprite->SetSprite(isAlert ? "alertFloaterIcon" : "suspicousFloaterIcon");
  shadow->SetSprite(sprite->spriteName());

  while (!queue->Claim(floaterID, *this)) co_await EndOfFrame{};
  tween::Scale(this, 0.8f, 0.5f, Ease::OutBack);
  tween::Rotate(this, random::Int(-5, 5), 0.5f, Ease::OutBack);
  FadeTo(1, 0.3f);
  co_await Seconds{0.8f};
  tween::MoveLocalBy(this, {0, 45}, 1, Ease::InSine);
  FadeTo(0, 1);
  queue->Release(floaterID);
  // Lasts as long as the rise and the fade, so the icon is invisible when it goes.
  co_await Seconds{1};
  Despawn(this);
}

void GuardFloaterController::FadeTo(float alpha, float time) {
  tween::Fade(sprite, alpha, time, Ease::OutSine);
  tween::Fade(shadow, alpha, time, Ease::OutSine);
}

}  // namespace bw
