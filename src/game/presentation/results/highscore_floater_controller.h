#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Renderer;
class Sprite;
class Text;

// The banner that celebrates a castle's new best score, and then destroys itself.
class HighscoreFloaterController : public Component {
 public:
  Ref<Renderer> bg;
  Ref<Sprite> wappen, shine;
  Ref<Text> text;

  void Setup(int layer);

 private:
  Routine CoDisplay();
};

void BuildHighscoreFloater(GameObject& root);

}  // namespace bw
