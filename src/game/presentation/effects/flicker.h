#pragma once

#include <vector>

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"

namespace bw {

// Lets glows waver like candlelight. Switched off and on again, it goes on where it stood.
class Flicker : public Component {
 public:
  // A glow and the alphas that it heads for in the two halves of a cycle.
  struct Glow {
    Ref<Sprite> sprite;
    Range first, second;
  };

  bool canFlicker = false;

  // Switching off leaves the glows as bright as they are.
  void ToggleFlicker(bool active);

 protected:
  Flicker(std::vector<Glow> glows, Range halfCycle, Ease secondEase)
      : glows_(std::move(glows)), halfCycle_(halfCycle), secondEase_(secondEase) {}

  const std::vector<Glow>& glows() const { return glows_; }

 private:
  void OnDespawned() override { canFlicker = false; }
  Routine CoFlicker();

  std::vector<Glow> glows_;
  Range halfCycle_;
  Ease secondEase_;
  RoutineHandle flickerRoutine_;
};

// The glow, or the brighter border, on the side of a card that faces a light.
class CardLightFlicker : public Flicker {
 public:
  CardLightFlicker(Sprite& lightSprite, bool isBorder);
};

// A light that flickers from its creation on.
class TorchFlicker : public Flicker {
 public:
  explicit TorchFlicker(Sprite& lightSprite, Range low = {0.05f, 0.2f}, Range high = {0.2f, 0.4f});

 private:
  void Awake() override { ToggleFlicker(true); }
};

}  // namespace bw
