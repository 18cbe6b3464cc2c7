/*
 * Samples a hanging parabola between two points into a line renderer. With canRedraw set it does
 * so on each LateUpdate, so the rope follows its anchors.
 */
#include "game/shell/menu/draw_rope_org.h"

#include "engine/graphics/line_renderer.h"

namespace bw {

void DrawRopeOrg::LateUpdate() {
  if (canRedraw) RedrawRope();
}

void DrawRopeOrg::RedrawRope() {
  if (startAnchor) startPoint = startAnchor->position();
  if (endAnchor) endPoint = endAnchor->position();
  Vec3 span = endPoint - startPoint;
  if (std::abs(span.x) <= 2) span.x = 1;
  const float squaredRun = span.x * span.x + span.z * span.z;

  // Chord minus sag: measured from the vertex instead, a nearly upright rope would drown in rounding errors.
  lineR->points.clear();
  // Gives segments + 1 points, both ends included.
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    // Zero at both ends and greatest midway: a run of 700 with `a` at 350 sags 490000 * 0.25 / 700
    // = 175.
    const float sag = squaredRun * t * (1 - t) / (2 * a);
    lineR->points.emplace_back(startPoint.x + span.x * t, startPoint.y + span.y * t - sag);
  }
}

DrawRopeOrg& AddRope(GameObject& parent, GameObject& from, GameObject& to, float length, int order) {
  constexpr Vec2 kPiece{96, 28};
  GameObject& object = parent.AddChild("rope", {0, 0, from.localPosition.z});
  auto& line = object.Add<LineRenderer>();
  line.SetSprite("rope");
  line.width = kPiece.y;
  line.sortingOrder = order;

  auto& rope = object.Add<DrawRopeOrg>(line);
  // About one segment per sprite piece: a length of 500 gives 5. At least one, because RedrawRope
  // divides by the count.
  rope.segments = std::max(1, RoundToInt(length / kPiece.x));
  rope.startAnchor = from;
  rope.endAnchor = to;
  rope.canRedraw = true;
  return rope;
}

}  // namespace bw
