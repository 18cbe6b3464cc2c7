#pragma once

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace bw {

// The one orthographic view. It looks at the world's origin; each scene sets how much it shows.
class Camera : public Service<Camera> {
 public:
  Camera(int screenWidth, int screenHeight) : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

  // Half the visible height in design units.
  float orthographicSize = 1136;

  // In pixels. Fixed for the run: a resized window is letterboxed.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  float PixelsPerUnit() const { return screenHeight_ / (2 * orthographicSize); }
  Vec2 VisibleSize() const { return Vec2{screenWidth_, screenHeight_} / PixelsPerUnit(); }

  // Screen positions are pixels from the top left.
  Vec3 ScreenToWorld(Vec2 pixel) const {
    return {Vec2{pixel.x - screenWidth_ / 2.0f, screenHeight_ / 2.0f - pixel.y} / PixelsPerUnit(), 0};
  }
  Vec2 WorldToScreen(Vec3 point) const {
    return {screenWidth_ / 2.0f + point.x * PixelsPerUnit(), screenHeight_ / 2.0f - point.y * PixelsPerUnit()};
  }

 private:
  int screenWidth_;
  int screenHeight_;
};

inline Camera& MainCamera() { return Camera::Current(); }

}  // namespace bw
