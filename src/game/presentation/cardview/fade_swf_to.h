#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Clip;

// Fades a card's animated art out over a few frames.
class FadeSWFTo : public Component {
 public:
  Ref<Clip> clip;

  Routine CoFadeTo();
};

}  // namespace bw
