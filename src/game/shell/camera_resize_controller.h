#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Fits the view to the screen when its scene is created: 1280 units wide on a tall screen, 2048 high at a ratio of 1.5
// or less, else 2272 high. It also fits whatever is tagged "canvas".
class CameraResizeController : public Component {
 public:
  enum class AnchorPosition { top, center };

  // Optional: moved to the view's top edge.
  Ref<GameObject> Anchor;
  AnchorPosition anchorPosition = AnchorPosition::top;

  // What it will make of this screen; builders run before it acts.
  static float VisibleHeight();

 private:
  void Awake() override;
};

// The closer fit, for a scene laid out for 1920 units at a ratio of 1.5 or less.
class cameraResize : public Component {
 public:
  static void ScaleCamera();

 private:
  void Awake() override { ScaleCamera(); }
};

}  // namespace bw
