#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Button;
class IndicatorAnimation;
class SlicedSprite;
class Sprite;
class Text;

// What the panel shows of a locked contract: its price, and how near the player is to paying it.
class ContractsLockUIController : public Component {
 public:
  Ref<Text> lockDescText, progressText;
  Ref<SlicedSprite> progressBar;
  Ref<Sprite> progressBarBg, castleEmblem;
  Ref<Button> unlockButton;
  Ref<IndicatorAnimation> indicatorAnimation;
  // Stands in the button's place, and says where stolen goods come from.
  Ref<Text> hintText;
};

}  // namespace bw
