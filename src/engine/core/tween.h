#pragma once

#include <functional>

#include "engine/core/ease.h"
#include "engine/core/game_object.h"

// Tweens change a value over time. One reads its start value at its first step, in the next frame, and ends with its
// object: when that is destroyed or goes back to its pool. Of two tweens on one value the later wins while both run.
// An empty target is ignored. Fades are in graphics/renderer.h.
namespace bw::tween {

// In world space.
void Move(Node target, Vec3 to, float seconds, Ease ease);

void MoveLocal(Node target, Vec3 to, float seconds, Ease ease);
void MoveLocalX(Node target, float to, float seconds, Ease ease);
void MoveLocalY(Node target, float to, float seconds, Ease ease);
// To `offset` from where the object stands now. An axis whose offset is 0 is left alone.
void MoveLocalBy(Node target, Vec2 offset, float seconds, Ease ease);

void Scale(Node target, float to, float seconds, Ease ease);
void Scale(Node target, Vec2 to, float seconds, Ease ease);
// To a local angle, the short way round.
void Rotate(Node target, float degrees, float seconds, Ease ease);

// Swings around the start value, ever less, and ends on it.
struct Shake {
  float strength = 1;
  // How many degrees a swing may stray from going straight back.
  float randomness = 90;
};
void ShakeRotation(Node target, float seconds, Shake shake, Ease ease);
void ShakeScale(Node target, float seconds, Shake shake, Ease ease);

// Any other value: `step` gets the eased progress from 0 to 1 for as long as `owner` lasts.
void Run(const Object& owner, float seconds, Ease ease, std::function<void(float)> step);

// Stops, where they stand, the tweens of exactly this owner: a game object's moves, or a renderer's fades.
void Kill(const Object* owner);
inline void Kill(const Object& owner) { Kill(&owner); }
void KillAll();
bool IsTweening(const Object* owner);

}  // namespace bw::tween
