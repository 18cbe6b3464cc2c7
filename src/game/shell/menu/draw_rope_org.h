#pragma once

#include "engine/core/game_object.h"

namespace bw {

class LineRenderer;

// Lays a line along the parabola in which a rope hangs between two points.
class DrawRopeOrg : public Component {
 public:
  explicit DrawRopeOrg(Ref<LineRenderer> line) : lineR(line) {}

  Ref<LineRenderer> lineR;
  // Larger is tauter.
  float a = 350;
  int segments = 15;
  // In world space. A point follows its anchor, where it has one.
  Ref<GameObject> startAnchor, endAnchor;
  Vec3 startPoint{0, 0, 0}, endPoint{0, 0, 0};
  // Redraws after every frame.
  bool canRedraw = false;

  void RedrawRope();

 private:
  void Awake() override { RedrawRope(); }
  void LateUpdate() override;
};

// A rope that stays tied to both objects; `length` is about how far apart they are.
DrawRopeOrg& AddRope(GameObject& parent, GameObject& from, GameObject& to, float length, int order);

}  // namespace bw
