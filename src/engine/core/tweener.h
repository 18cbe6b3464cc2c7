#pragma once

#include <functional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/ref.h"

namespace bw {

// Steps the running tweens, oldest first. tween.h is its front.
class Tweener {
 public:
  void Add(const Object& owner, double now, float seconds, Ease ease, std::function<void(float)> step);
  void Step(double now);

  void Kill(const Object& owner);
  void KillAll();
  bool IsTweening(const Object& owner) const;

 private:
  struct Tween {
    Lifetime owner;
    double start;
    float seconds;
    Ease ease;
    std::function<void(float)> step;
  };
  std::vector<Tween> tweens_;
};

}  // namespace bw
