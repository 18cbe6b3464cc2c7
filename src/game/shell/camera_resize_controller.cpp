/*
 * Sets the main camera's orthographic size, which is half the height in view, to suit the screen's
 * shape. Both components take that height from HeightToShow and differ in the one they pass for
 * wide screens. CameraResizeController then moves its anchor and fits the tagged canvases to the
 * screen.
 */
#include "game/shell/camera_resize_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mask.h"
#include "game/shell/scene_names.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kTallScreenWidth = 1280;

float HeightToShow(float onWideScreens) {
  // The width is what stays fixed here: a ratio of 2 gives 1280 * 2 = 2560 units of height.
  if (UIUtility::IsTallScreen()) return kTallScreenWidth * UIUtility::GetScreenRatio();
  return UIUtility::GetScreenHeight() == UIUtility::kPhoneHeight ? UIUtility::kPhoneHeight : onWideScreens;
}

// A canvas hangs from the top anchor, and its Mask is its extent.
void FitCanvas(GameObject& canvas) {
  const float height = UIUtility::GetScreenHeight() + UIUtility::GetScreenOffset();
  // Half its height below the anchor, which puts the canvas's top edge on it: a height of 2272
  // gives -1136.
  canvas.localPosition = {0, -height / 2, 0};
  if (auto* extent = canvas.Get<Mask>()) extent->size = {UIUtility::kDesignWidth, height};
}

}  // namespace

float CameraResizeController::VisibleHeight() { return HeightToShow(UIUtility::kTabletHeight); }

void CameraResizeController::Awake() {
  Camera& camera = MainCamera();
  camera.orthographicSize = VisibleHeight() / 2;
  if (scenes::ActiveName() == scene::kSplash) {
    Log(fmt::format("Screen resolution of {}/{} with a ratio of {}", camera.screenWidth(), camera.screenHeight(),
                    UIUtility::GetScreenRatio()));
  }
  if (Anchor && anchorPosition == AnchorPosition::top) Anchor->localPosition.y = camera.orthographicSize;
  for (GameObject* canvas : FindObjectsWithTag("canvas")) FitCanvas(*canvas);
}

void cameraResize::ScaleCamera() { MainCamera().orthographicSize = HeightToShow(UIUtility::kShortHeight) / 2; }

}  // namespace bw
