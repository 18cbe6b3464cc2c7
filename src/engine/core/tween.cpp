/*
 * Turns each kind of tween into a step function and hands it to the world's tweener through Run,
 * with the current time as its start. Most go through Animate, which pairs a getter for the start
 * value with a function that applies the progress. The target object is the tween's owner, and the
 * tweener calls a step only while that owner holds, so the step can keep a plain pointer to it.
 * The shakes work out their whole path when they are called and afterwards only read from it.
 */
#include "engine/core/tween.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace bw::tween {
namespace {

// Reads the start value with `get` at the first step; `apply` gets it with the progress at every step.
template <class Get, class Apply>
void Animate(Node target, float seconds, Ease ease, Get get, Apply apply) {
  GameObject* object = target.object;
  if (!object) return;
  using Value = decltype(get(*object));
  // `from` lives in the lambda and is filled at the first step, so changes made to the object
  // between the call and that step count towards the start value.
  Run(*object, seconds, ease, [=, from = std::optional<Value>()](float t) mutable {
    if (!from) from = get(*object);
    apply(*object, *from, t);
  });
}

Vec3 WorldPosition(const GameObject& object) { return object.position(); }
Vec3 LocalPosition(const GameObject& object) { return object.localPosition; }
Vec2 LocalScale(const GameObject& object) { return object.localScale; }
float LocalRotation(const GameObject& object) { return object.localRotation; }

void MoveLocalAxis(Node target, int axis, float to, float seconds, Ease ease) {
  // Writes one axis and leaves the others alone, so tweens on x and y can run side by side.
  Animate(target, seconds, ease, LocalPosition,
          [=](GameObject& object, Vec3 from, float t) { object.localPosition[axis] = Lerp(from[axis], to, t); });
}

// The offsets that a shake passes through, from rest to rest.
class ShakePath {
 public:
  ShakePath(float seconds, const Shake& shake) {
    constexpr int kSwingsASecond = 10;
    // At least two swings, so that there is a point away from rest even for a very short shake.
    // Half a second gives 5 swings: 4 points between the two rests, 6 in all.
    const int swings = std::max(2, static_cast<int>(kSwingsASecond * seconds));
    float angle = random::Float(0, 360);
    for (int i = 0; i + 1 < swings; ++i) {
      // With strength 1 and 5 swings the reaches are 1, 0.8, 0.6 and 0.4.
      const float reach = shake.strength * (1 - static_cast<float>(i) / swings);
      points_.push_back(Affine::From({}, angle, {reach, reach}).xAxis);
      // Half a turn sends the next swing to the opposite side, give or take the random stray.
      angle += 180 + random::Float(-shake.randomness, shake.randomness);
    }
    points_.emplace_back(0, 0);
  }

  Vec2 At(float t) const {
    const float place = Clamp01(t) * (points_.size() - 1);
    // At t = 1 `place` is the last index itself; the cap keeps index + 1 inside the list, and the
    // fraction of 1 then lands on the final rest.
    const std::size_t index = std::min(static_cast<std::size_t>(place), points_.size() - 2);
    return Lerp(points_[index], points_[index + 1], place - index);
  }

 private:
  std::vector<Vec2> points_{{0, 0}};
};

}  // namespace

void Move(Node target, Vec3 to, float seconds, Ease ease) {
  Animate(target, seconds, ease, WorldPosition,
          [=](GameObject& object, Vec3 from, float t) { object.SetPosition(Lerp(from, to, t)); });
}

void MoveLocal(Node target, Vec3 to, float seconds, Ease ease) {
  Animate(target, seconds, ease, LocalPosition,
          [=](GameObject& object, Vec3 from, float t) { object.localPosition = Lerp(from, to, t); });
}
void MoveLocalX(Node target, float to, float seconds, Ease ease) { MoveLocalAxis(target, 0, to, seconds, ease); }
void MoveLocalY(Node target, float to, float seconds, Ease ease) { MoveLocalAxis(target, 1, to, seconds, ease); }

void MoveLocalBy(Node target, Vec2 offset, float seconds, Ease ease) {
  if (!target.object) return;
  for (int axis : {0, 1}) {
    // Without this, a tween to the present value would fight another one that moves this axis.
    if (offset[axis] == 0) continue;
    // The destination is fixed now, though the start value is read only at the first step.
    MoveLocalAxis(target, axis, target.object->localPosition[axis] + offset[axis], seconds, ease);
  }
}

void Scale(Node target, float to, float seconds, Ease ease) { Scale(target, Vec2{to, to}, seconds, ease); }
void Scale(Node target, Vec2 to, float seconds, Ease ease) {
  Animate(target, seconds, ease, LocalScale,
          [=](GameObject& object, Vec2 from, float t) { object.localScale = Lerp(from, to, t); });
}

void Rotate(Node target, float degrees, float seconds, Ease ease) {
  Animate(target, seconds, ease, LocalRotation, [=](GameObject& object, float from, float t) {
    // std::remainder brings the difference into -180 to 180. From 350 to 10 it is 20, so the angle
    // runs from -10, the same direction as 350, up to 10.
    object.localRotation = degrees - std::remainder(degrees - from, 360.0f) * (1 - t);
  });
}

void ShakeRotation(Node target, float seconds, Shake shake, Ease ease) {
  Animate(target, seconds, ease, LocalRotation,
          [path = ShakePath(seconds, shake)](GameObject& object, float from, float t) {
            // Only the path's x is used, as degrees added to the start angle.
            object.localRotation = from + path.At(t).x;
          });
}
void ShakeScale(Node target, float seconds, Shake shake, Ease ease) {
  Animate(target, seconds, ease, LocalScale,
          [path = ShakePath(seconds, shake)](GameObject& object, Vec2 from, float t) {
            object.localScale = from + path.At(t);
          });
}

void Run(const Object& owner, float seconds, Ease ease, std::function<void(float)> step) {
  World& world = World::Current();
  world.tweener().Add(owner, world.now(), seconds, ease, std::move(step));
}

void Kill(const Object* owner) {
  if (owner) World::Current().tweener().Kill(*owner);
}
void KillAll() { World::Current().tweener().KillAll(); }
bool IsTweening(const Object* owner) { return owner && World::Current().tweener().IsTweening(*owner); }

}  // namespace bw::tween
