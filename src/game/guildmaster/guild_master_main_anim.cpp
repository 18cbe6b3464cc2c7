/*
 * Gives the guild master an idle motion from three endless routines, which Start sets going side
 * by side and which share no body part. One alternates Breathe between in and out, and the other
 * two each turn one hand a few degrees and back, with random pauses between.
 */
#include "game/guildmaster/guild_master_main_anim.h"

#include "engine/core/random.h"
#include "engine/core/tween.h"

namespace bw {
namespace {

constexpr float kBreathSeconds = 1.5f;
constexpr float kShoulderRise = 5;
constexpr float kHeadRise = 3;

}  // namespace

void GuildMasterMainAnim::Start() {
  StartRoutine(CoAnimateBreathing());
  StartRoutine(CoAnimateLeftHand());
  StartRoutine(CoAnimateRightHand());
}

Routine GuildMasterMainAnim::CoAnimateBreathing() {
  while (true) {
    Breathe(true);
    // Each wait outlasts the 1.5 seconds of the tweens, so a breath has ended before the next one
    // starts. The rest after breathing out is the longer one, 0.5 against 0.1.
    co_await Seconds{kBreathSeconds + 0.1f};
    Breathe(false);
    co_await Seconds{kBreathSeconds + 0.5f};
  }
}

void GuildMasterMainAnim::Breathe(bool in) {
  const Ease ease = in ? Ease::OutSine : Ease::InSine;
  const float up = in ? 1 : -1;
  tween::Rotate(shoulderR, in ? 3 : 0, kBreathSeconds, ease);
  tween::Rotate(shoulderL, in ? -2.5f : 0, kBreathSeconds, ease);
  tween::Scale(chest, in ? 1.06f : 1, kBreathSeconds, Ease::OutSine);
  // These moves are relative, so in and out must take turns: plus 5 and minus 5 bring a part back
  // to its place, while two breaths the same way would shift it for good.
  for (const auto& part : {shoulderR, shoulderL, back}) {
    tween::MoveLocalBy(part, {0, up * kShoulderRise}, kBreathSeconds, ease);
  }
  tween::MoveLocalBy(head, {0, up * kHeadRise}, kBreathSeconds, ease);
  for (const auto& arm : {armL, armR}) tween::MoveLocalBy(arm, {0, up * kHeadRise}, kBreathSeconds, Ease::OutSine);
}

Routine GuildMasterMainAnim::CoAnimateLeftHand() {
  while (true) {
    const float seconds = random::Float(0.2f, 0.9f);
    tween::Rotate(handL, static_cast<float>(random::Int(-6, -2)), seconds, Ease::OutSine);
    co_await Seconds{seconds};
    tween::Rotate(handL, 0, seconds, Ease::OutSine);
    co_await Seconds{seconds + random::Float(0.5f, 1)};
  }
}

Routine GuildMasterMainAnim::CoAnimateRightHand() {
  while (true) {
    const float seconds = random::Float(0.3f, 0.9f);
    tween::Rotate(handR, static_cast<float>(random::Int(3, 7)), seconds, Ease::InSine);
    co_await Seconds{seconds + random::Float(0.5f, 3)};
    tween::Rotate(handR, 0, seconds, Ease::InSine);
    co_await Seconds{seconds + random::Float(0.5f, 3)};
  }
}

}  // namespace bw
