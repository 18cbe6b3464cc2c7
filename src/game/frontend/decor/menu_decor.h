#pragma once

#include "engine/input/gesture_listener.h"

// The small figures of the menu scenes.
namespace bw {

class Sprite;
class SpriteAnimator;
class TiledSprite;

// Gives a whole figure one sort order.
class DecorSortOrder : public Component {
 public:
  int sortingOrder = 3;

 private:
  void Start() override;
};

// The bat on the settings button: a press wakes it, and it rests again when the menu closes.
class BatTapAnim : public GestureListener {
 public:
  static constexpr char kObjectName[] = "settingsButton";

  Ref<Sprite> bat;

  void ToggleBat(bool active);

 private:
  void OnFingerDown(const Gesture& gesture) override;
  void OnDrag(const Gesture& gesture, DragPhase phase) override;
};

// A woodlouse that now and then walks to the other side of the screen.
class AsselWalkAnimationController : public Component {
 public:
  Ref<Sprite> assel;

 private:
  void Start() override { StartRoutine(CoWalk()); }
  Routine CoWalk();
};

// A banner that unrolls to both sides soon after its scene opens.
class BannerRollAnimation : public Component {
 public:
  Ref<TiledSprite> banner;
  Ref<SpriteAnimator> rollL, rollR;
  Ref<Sprite> rollLSprite, rollRSprite;

 private:
  void Start() override { StartRoutine(CoUnroll()); }
  Routine CoUnroll();
};

}  // namespace bw
