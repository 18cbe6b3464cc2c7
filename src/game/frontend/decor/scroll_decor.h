#pragma once

#include "engine/core/game_object.h"

// Decorations that answer the main menu's scrolling.
namespace bw {

class MenuScrollController;
class Sprite;

// Follows the scrolled content faster or slower than it moves, and perhaps sideways.
class moveParallaxObj : public Component {
 public:
  Ref<MenuScrollController> menuScrollController;
  float parallaxX = 1, parallaxY = 1;
  float xOffset = 0, yOffset = 0;
  // From this object up to the content, when it was created.
  float dist = 0;
  bool hasXParallax = false;
  // Unless 0: it moves only while its x is beyond maxX, or else no lower than maxY.
  float maxX = 0, maxY = 0;
  float old = 0;
  bool isBarrel = false;

 private:
  void Awake() override;
  void LateUpdate() override;
};

// Turns a barrel's end as the barrel rolls sideways.
class RotateBarellFront : public Component {
 public:
  Ref<GameObject> barrel;
  // Degrees for each unit.
  float speed = 0.5f;

 private:
  void LateUpdate() override { gameObject().localRotation = -speed * barrel->localPosition.x; }
};

// Slides an arrow down, again and again, to say that there is more below.
class MainSwipeArrowLoop : public Component {
 public:
  Ref<Sprite> arrow;

 private:
  void Start() override { StartRoutine(CoLoop()); }
  Routine CoLoop();
};

// Snores while the Start screen is in view.
class GnomeSleep : public Component {
 public:
  bool isSleeping = false;
  Ref<MenuScrollController> menuScrollController;

 private:
  void Start() override { StartRoutine(CoCheck()); }
  void OnDestroy() override { SetSleeping(false); }
  Routine CoCheck();
  void SetSleeping(bool sleeping);
};

}  // namespace bw
