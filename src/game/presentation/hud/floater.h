#pragma once

#include <string>

#include "game/presentation/hud/text_plate.h"

namespace bw {

class FloaterManager;
class Sprite;

// A short text that pops up over a card, stays for a second and drifts away.
class Floater : public TextPlate {
 public:
  Routine CoCreateFloater(Ref<FloaterManager> queue, std::string floaterText, Color floaterTextColor,
                          Color floaterColor, Vec3 floaterPos, int floaterID);
};

// The same for a looker's "!" and "?".
class GuardFloaterController : public Component {
 public:
  Ref<Sprite> sprite, shadow;

  Routine CoDisplay(Ref<FloaterManager> queue, Color floaterColor, Vec3 floaterPos, int floaterID, bool isAlert);

 private:
  void FadeTo(float alpha, float time);
};

}  // namespace bw
