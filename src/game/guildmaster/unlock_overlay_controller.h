#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Renderer;
class Text;

// Dims the scene behind a card or a chest that is being opened, and asks for taps.
class UnlockOverlayController : public Component {
 public:
  // `shade` darkens the middle further, where the parchment would show through.
  Ref<Renderer> bg, shade;
  Ref<Text> text;

  // Makes one and fades it in, at the sort orders `layer` and `layer` + 1.
  static UnlockOverlayController& Show(int layer);
  // Fades it out and destroys it.
  void Hide() { StartRoutine(CoToggleDisplay(false, 0)); }

  Routine CoToggleDisplay(bool active, int layer);
};

}  // namespace bw
