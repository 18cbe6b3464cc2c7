/*
 * Turns a card's state and light into clip names and plays the clips. Play is the hub: a board
 * card gets a whole new clip from the pool each time, while the thief keeps the one portrait that
 * AttachPortrait mounted and switches between its parts, so the portrait must be attached before
 * the first Play. After either, the eyes are looked up again and turned to the directions that
 * LookingBehavior holds. The mounted clip is shared with CardView and FadeSWFTo.
 */
#include "game/presentation/cardview/card_animation_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/sprite.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_view.h"
#include "game/presentation/cardview/fade_swf_to.h"
#include "game/presentation/heist_pools.h"

namespace bw {
namespace {

using State = CardAnimationController::CardAnimationType;

constexpr float kDelay = 0.2f;
// A clip's origin is the card's top left corner.
constexpr Vec3 kClipOrigin{-155, 235, 0};

// How a state is written in the name of a part, and in the name of a whole clip.
struct StateWords {
  std::string_view part, clip;
};
// Words indexes this table by the enum's value, so the rows must keep the order of
// CardAnimationType.
constexpr StateWords kStateWords[] = {{"idle", "Idle"},     {"distract", "Distract"},   {"alert", "Alert"},
                                      {"caught", "Caught"}, {"activated", "Activated"}, {"warning", "Warning"}};

const StateWords& Words(State state) { return kStateWords[static_cast<int>(state)]; }
const char* Look(bool isIlluminated) { return isIlluminated ? "light" : "shadow"; }

void ShowLook(Clip* clip, bool isIlluminated) {
  if (!clip) return;
  clip->Play(Look(isIlluminated));
  clip->RestartAll();
}

}  // namespace

Routine CardAnimationController::CoPlayAnimation(State cardAnimationType, bool isIlluminated, bool isDelayed) {
  if (isDelayed) co_await Seconds{kDelay};
  Play(cardAnimationType, isIlluminated);
}

Routine CardAnimationController::CoRestoreAnimation(bool isIlluminated, bool isDelayed) {
  // A delayed restore waits twice, here and again in CoPlayAnimation: 0.2 s before the stack
  // changes and 0.4 s before the picture does.
  if (isDelayed) co_await Seconds{kDelay};
  auto& stack = card->cardState->cardAnimationState;
  // The bottom entry is never popped: {idle, alert} becomes {idle}, and {idle} stays as it is and
  // is played again.
  if (stack.size() > 1) stack.pop_back();
  co_await CoPlayAnimation(stack.empty() ? State::idle : stack.back(), isIlluminated, isDelayed);
}

void CardAnimationController::Play(State cardAnimationType, bool isIlluminated) {
  if (!card->hasAnimation) return;
  if (card->cardType == CardType::Player) {
    ShowPortrait(cardAnimationType);
  } else {
    ShowFigure(cardAnimationType, isIlluminated);
  }
  currentAnimationType = cardAnimationType;
  // A newly mounted clip has eye parts of its own, so they have to be found after the figure is
  // shown and before they are aimed.
  FindEyes(cardAnimationType, isIlluminated);
  UpdateEyes();
}

void CardAnimationController::AttachPortrait(std::string_view clipName) {
  const Clip& portrait = Mount(clipName);
  // The two warning parts may be missing, and ShowPortrait checks for them. The caught part is
  // used unchecked, so a portrait needs it.
  SWF = portrait.FindPart("_CARD_ANIMATION_clip");
  idleClip = portrait.FindPart("state_idle_clip");
  caughtClip = portrait.FindPart("door_clip");
  warningClip = portrait.FindPart("state_warning_clip");
  warningCaughtClip = portrait.FindPart("state_caught_clip");
}

void CardAnimationController::OnDespawned() {
  // Without a clip, Shows answers false until the card's next figure is mounted.
  SWF = eyes = eyesR = nullptr;
  currentAnimationType = State::idle;
}

Clip& CardAnimationController::Mount(std::string_view clipName) {
  CardView& view = *Get<CardView>();
  // The old clip goes back to the pool before its successor is spawned, so a card holds one at a
  // time.
  Despawn(view.SWF);
  auto& clip = AnimationPool().Spawn<Clip>(clipName, view.body);
  clip.gameObject().localPosition = kClipOrigin;
  // A pooled clip may come back with the colour and alpha of its last fade.
  clip.SetColor(kWhite);
  SetSortingOrder(clip, view.cardBase->sortingOrder + 2);
  view.SWF = Get<FadeSWFTo>()->clip = clip;
  return clip;
}

std::string CardAnimationController::FigureName(State state, bool isIlluminated) const {
  // An idle torch in the light gives "TorchIdleLight". Shows compares against this same name.
  return fmt::format("{}{}{}", Name(card->cardType), Words(state).clip, isIlluminated ? "Light" : "Shadow");
}

bool CardAnimationController::Shows(State state, bool isIlluminated) const {
  return SWF && SWF->assetName() == FigureName(state, isIlluminated);
}

void CardAnimationController::ShowFigure(State state, bool isIlluminated) {
  SWF = Mount(FigureName(state, isIlluminated));
  StartAnimation(Words(state).part, isIlluminated);
}

void CardAnimationController::StartAnimation(std::string_view anim, bool isIlluminated) {
  const CardType type = card->cardType;
  // A trap's parts carry its type name in front; for the others the idle part in the light is
  // plain "idle_light_clip".
  const std::string prefix = IsTrap(type) ? fmt::format("{}_", Name(type)) : "";
  Clip* part = SWF->FindPart(fmt::format("{}{}_{}_clip", prefix, anim, Look(isIlluminated)));
  // Has to come before the jump to a random frame, which it would otherwise undo.
  SWF->RestartAll();
  // Idle figures start anywhere, so that they do not breathe in step. A dead torch smokes from the start.
  const bool startsAnywhere = anim == Words(State::idle).part && (type != CardType::Torch || isIlluminated);
  if (part && startsAnywhere) part->GotoAndPlay(random::Int(1, part->frameCount()));
}

// The light is read from the card's state, not from what Play was given. States without a branch
// here, such as alert, leave the portrait as it was, and so does a warning on a portrait without
// that part; Play still records them as current.
void CardAnimationController::ShowPortrait(State state) {
  const bool isIlluminated = card->cardState->isIlluminated;
  if (state == State::idle || (state == State::warning && warningClip)) {
    SWF->Play(Words(state).part);
    ShowLook(state == State::idle ? idleClip : warningClip, isIlluminated);
  } else if (state == State::caught) {
    SWF->Play(Words(state).part);
    caughtClip->RestartAll();
    ShowLook(warningCaughtClip, isIlluminated);
    if (warningCaughtClip) Log(isIlluminated ? "set light" : "set dark");
    StartRoutine(CoShakeTable());
  }
}

Routine CardAnimationController::CoShakeTable() {
  co_await Seconds{kDelay};
  Table().ShakeTable(10, 0.3f);
}

void CardAnimationController::FindEyes(State state, bool isIlluminated) {
  // The old references stay in this case, but UpdateEyes makes the same check and leaves them
  // alone.
  if (!card->cardState->canLook) return;
  const auto find = [&](std::string_view pair) {
    // Gives "alert_light_eyes_clip" for one pair, and "alert_light_eyesL_clip" with its R twin for
    // an overseer.
    return SWF->FindPart(fmt::format("{}_{}_eyes{}_clip", Words(state).part, Look(isIlluminated), pair));
  };
  const bool hasTwoPairs = card->cardType == CardType::Overseer;
  eyes = find(hasTwoPairs ? "L" : "");
  eyesR = hasTwoPairs ? find("R") : nullptr;
}

void CardAnimationController::UpdateEyes() {
  if (!card->hasAnimation || !card->cardState->canLook) return;
  const auto& dirs = Get<LookingBehavior>()->currentLookingDirs;
  if (dirs.empty()) {
    if (eyes) eyes->Play("up");
    return;
  }
  // With two directions an overseer's left pair takes the first and its right pair the second,
  // while any other card looks in the last. With one direction both pairs share it.
  if (eyes) eyes->Play(Name(card->cardType == CardType::Overseer ? dirs.front() : dirs.back()));
  if (eyesR) eyesR->Play(Name(dirs.size() > 1 ? dirs[1] : dirs[0]));
}

}  // namespace bw
