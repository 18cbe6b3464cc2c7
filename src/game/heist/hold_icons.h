#pragma once

#include "engine/core/component.h"

namespace bw {

class Sprite;
class SpriteAnimator;

// The ring that closes while a finger rests on the thief: the template "moveIcon".
class MoveIcon : public Component {
 public:
  Ref<Sprite> dot;
  Ref<Sprite> ring;
  Ref<Sprite> center;
};

// The book that opens while a finger rests on any other card: the template "tooltip".
class Tooltip : public Component {
 public:
  Ref<Sprite> sprite;
  Ref<SpriteAnimator> animator;
};

}  // namespace bw
