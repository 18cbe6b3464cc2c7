#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Flies its object through its parent's space. It collides with nothing and has no gravity of its own.
class Body : public Component {
 public:
  float mass = 1;
  // A kinematic body ignores impulses and forces.
  bool isKinematic = false;
  Vec2 velocity{0, 0};

  void AddImpulse(Vec2 impulse);
  // Pushes throughout the next frame; add it every frame for a steady push.
  void AddForce(Vec2 force) { force_ += force; }

 private:
  void Update() override;
  void OnDespawned() override;

  Vec2 force_{0, 0};
};

}  // namespace bw
