#include "engine/graphics/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"

namespace bw {
namespace {

// In half widths: how far the point of a sharp corner may stick out.
constexpr float kLongestMitre = 4;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

// From a point of the line to its left edge, in half widths. The pieces before and after it share that edge point.
Vec2 Mitre(Vec2 before, Vec2 after) {
  const float overlap = 1 + glm::dot(before, after);
  return overlap * kLongestMitre * kLongestMitre < 2 ? LeftOf(before) : LeftOf(before + after) / overlap;
}

}  // namespace

void RegisterEndCap(std::string name, EndCap cap) { Graphics::Current().endCaps[std::move(name)] = std::move(cap); }

void LineRenderer::SetSprite(std::string_view name) { line_ = Graphics::Current().art().Require(name); }

void LineRenderer::SetEndCap(std::string_view name) {
  const Graphics& graphics = Graphics::Current();
  const auto cap = graphics.endCaps.find(name);
  if (cap == graphics.endCaps.end()) return ReportProblem("missing end cap: " + std::string(name));
  SetSprite(cap->second.line);
  back_ = graphics.art().Require(cap->second.back);
  front_ = graphics.art().Require(cap->second.front);
}

void LineRenderer::Draw(DrawList& list, const Affine&) {
  std::vector<Vec2> path;
  std::ranges::unique_copy(points, std::back_inserter(path));
  if (path.size() < 2) return;
  const std::size_t last = path.size() - 2;
  const auto direction = [&path](std::size_t piece) { return glm::normalize(path[piece + 1] - path[piece]); };

  const float scale = line_ ? width / line_->bounds.size().y : 1;
  const DrawList::Paint paint{.picture = line_, .magnification = scale, .softEdges = {false, true}};
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec2 along = direction(i);
    // Each piece looks from its own side, so one that doubles back is not twisted.
    const Vec2 start = Mitre(along, direction(i > 0 ? i - 1 : i)) * (width / 2);
    const Vec2 end = Mitre(along, direction(std::min(i + 1, last))) * (width / 2);
    list.Add(paint,
             {.corners = {path[i] - start, path[i + 1] - end, path[i + 1] + end, path[i] + start}, .color = color});
  }

  const auto addCap = [&](const SpriteArt* cap, Vec2 at, Vec2 along) {
    if (!cap) return;
    const Affine place{along * scale, LeftOf(along) * scale, {at, 0}};
    list.Add({cap, scale, false, paint.softEdges}, cap->bounds, DrawList::kWhole, place, color);
  };
  addCap(back_, path.front(), direction(0));
  addCap(front_, path.back(), direction(last));
}

}  // namespace bw
