#include "game/frontend/main_menu/locked_sign.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/terms.h"
#include "game/frontend/main_menu/main_screens.h"
#include "game/shell/fonts/font_outline_auto_applier.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void LockedSign::OnTap(const Gesture& gesture) {
  if (gesture.selection != &gameObject()) return;
  StopAllRoutines();
  StartRoutine(CoAnswer());
}

// The heist's shut door: its sound, and its lock that swells and settles.
Routine LockedSign::CoAnswer() {
  Audio().Play("DoorClosed");
  // A tap while the last answer fades begins it afresh.
  tween::Kill(lock.get());
  tween::Kill(hint.get());
  tween::Kill(lock->gameObject());
  lock->gameObject().SetScale(1);
  tween::Fade(lock, 1, 0.15f, Ease::OutSine);
  tween::Fade(hint, 1, 0.15f, Ease::OutSine);
  tween::Scale(lock, 1.6f, 0.5f, Ease::OutBounce);
  co_await Seconds{0.5f};
  tween::Scale(lock, 1, 0.2f, Ease::InSine);
  co_await Seconds{kShownSeconds};
  tween::Fade(lock, 0, 0.4f, Ease::InSine);
  tween::Fade(hint, 0, 0.4f, Ease::InSine);
}

void AddLockedSign(GameObject& screen, Vec2 at, Vec2 buttonSize, float pictureHeight) {
  using namespace main_order;
  GameObject& object = screen.AddChild("lockedSign", {at, -1});
  object.Add<BoxCollider>(Vec2{buttonSize.x, buttonSize.y + pictureHeight}).center.y = pictureHeight / 2;
  auto& sign = object.Add<LockedSign>();
  sign.lock = AddSprite(object, "iconLock", {0, 60, 0}, kButtons + 1);
  sign.lock->color = style::kBrass.WithA(0);
  // A window at the side has no more room than its button, so the hint may take two lines.
  TextStyle hintStyle = style::Label(buttonSize.x + 40, 56);
  hintStyle.box.y = 150;
  hintStyle.wrap = true;
  hintStyle.valign = VAlign::Top;
  sign.hint = AddOutline(AddText(object, Translate("main.locked"), hintStyle, {0, -10, 0}, kButtons + 1));
  sign.hint->color.a = 0;
}

}  // namespace bw
