#pragma once

#include "engine/core/game_object.h"

namespace bw {

// How far each value strays from where it starts. Made for designated initialisers: `{.seconds = 3, .sway = 4}`.
struct Motion {
  // One whole swing, and the share of it at which to begin.
  float seconds = 2;
  float phase = 0;
  Vec2 drift{0, 0};
  // Degrees.
  float sway = 0;
  // Shares of the scale.
  Vec2 swell{0, 0};
  // The share of its alpha that the object's renderer loses at its dimmest.
  float dim = 0;
  // Degrees a second, on and on.
  float spin = 0;
  // Unevenly, as a flame does.
  bool flicker = false;
};

// Keeps a piece of scenery alive: a sign sways, a sleeper breathes, a lantern flickers. It draws no random numbers.
class IdleMotion : public Component {
 public:
  explicit IdleMotion(Motion motion) : motion_(motion) {}

 private:
  void Start() override;
  void Update() override;
  float Wave() const;

  Motion motion_;
  Vec3 position_{0, 0, 0};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float alpha_ = 1;
};

inline void Animate(Node node, Motion motion) { node.object->Add<IdleMotion>(motion); }

}  // namespace bw
