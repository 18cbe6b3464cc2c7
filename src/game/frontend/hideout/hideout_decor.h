#pragma once

#include "engine/core/ease.h"
#include "engine/core/game_object.h"

namespace bw {

class Clip;

// The hourglass beside an unlocked contract.
class HourGlassController : public Component {
 public:
  int sortingOrder = 10;
  Ref<Clip> hourglassClip;

  // How much of the sand has run through, from 0 to 1.
  void Show(float share);

 private:
  // Not at the first frame, which may come after the panel has set the sand.
  void Awake() override;
};

// The hand that bobs over the Unlock button.
class IndicatorAnimation : public Component {
 public:
  void Display();

 private:
  Routine CoAnimate();
};

// The goblin who keeps the board: he greets whoever comes in.
class GoblinAnimationController : public Component {
 public:
  int sortingOrder = 10;

 private:
  void Start() override;
};

// His breathing.
class GoblinMainAnim : public Component {
 public:
  Ref<GameObject> front, back;

 private:
  void Start() override { StartRoutine(CoAnim()); }
  Routine CoAnim();
  void ScaleBoth(float height, float seconds, Ease ease);
};

}  // namespace bw
