#pragma once

#include "engine/core/game_object.h"

namespace bw {

class BoxCollider;
class Renderer;

// The black sheet that covers a scene change, with the loading indicator one sort order above it.
class LoadOverlayController : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;

  Ref<Renderer> overlay;
  Ref<Renderer> anim;
  // Keeps fingers off the scene that is being left.
  Ref<BoxCollider> shield;

  void FadeIn(int order);
  void FadeOut(int order) { FadeTo(0, order); }

 private:
  void FadeTo(float alpha, int order);
};

void BuildLoadOverlay(GameObject& root);

}  // namespace bw
