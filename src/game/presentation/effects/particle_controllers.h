#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace bw {

class ParticleSystem;
class Sprite;
class SpriteAnimator;

// A trap's effect of several particle systems, of which the one on the object named `frontName` lies above the others.
class TrapParticleController : public Component {
 public:
  std::vector<Ref<ParticleSystem>> sys;

  // Plays from empty at that sort order, and soon returns to the pool.
  void Display(int layer);

 protected:
  explicit TrapParticleController(std::string frontName) : frontName_(std::move(frontName)) {}

 private:
  std::string frontName_;
};

// The blaze of a light trap.
class FireTrapParticleController : public TrapParticleController {
 public:
  static constexpr char kFront[] = "fireRing";
  FireTrapParticleController() : TrapParticleController(kFront) {}
};

// The ringing over a card that an alarm trap has roused.
class AlertParticleController : public TrapParticleController {
 public:
  static constexpr char kFront[] = "wurm";
  AlertParticleController() : TrapParticleController(kFront) {}
};

// One burst with a particle for each whole coin of an amount.
class treasureParticleController : public Component {
 public:
  Ref<ParticleSystem> part;

  // Soon returns to the pool.
  void Play(float amount);
};

// The parts of a water arrow's splash.
class waterSplashController : public Component {
 public:
  Ref<SpriteAnimator> anim;
  Ref<Sprite> sprite;
  Ref<ParticleSystem> part;
};

}  // namespace bw
