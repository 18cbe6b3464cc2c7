#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/renderer.h"

namespace bw {

struct SpriteArt;

// Three sprites, all drawn pointing right. `line` is stretched to the line's width; the caps are scaled as it is,
// and stand with their pivots on the first (`back`) and the last point (`front`).
struct EndCap {
  std::string line, back, front;
};
void RegisterEndCap(std::string name, EndCap cap);

// A band through points. Its joins are welded, so a translucent line is no darker at its corners.
class LineRenderer : public Renderer {
 public:
  // In world space, wherever the object is.
  std::vector<Vec2> points;
  float width = 10;

  // The picture, drawn lying from left to right, that each straight piece shows once. Without one the line is plain.
  void SetSprite(std::string_view name);
  // Takes the picture and both ends from a registered cap.
  void SetEndCap(std::string_view name);

  void Draw(DrawList& list, const Affine& toWorld) override;

 private:
  const SpriteArt* line_ = nullptr;
  const SpriteArt* back_ = nullptr;
  const SpriteArt* front_ = nullptr;
};

}  // namespace bw
