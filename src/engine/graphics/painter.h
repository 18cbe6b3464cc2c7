#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture_cache.h"

namespace bw {

// Paints draw lists with an SDL renderer.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

  // Fills `viewport`, in pixels of the output, with the list's view over `background`, and the rest with `background`.
  void Paint(const DrawList& list, const Rect& viewport, Color background = kBlack);
  TextureCache& textures() { return textures_; }
  // The textures that painting the list at that density needs, and those it would need if it were scrolled.
  struct Requests {
    std::vector<TextureCache::Request> shown, ahead;
  };
  static Requests RequestsFor(const DrawList& list, float pixelsPerUnit);

 private:
  static TextureCache::Request RequestFor(const DrawList::Paint& paint, float pixelsPerUnit);
  void PaintBatch(const DrawList::Batch& batch, const DrawList::Quad* quads);
  void AddQuad(DrawList::Quad quad, const DrawList::Paint& paint, const Texture* texture);
  Vec2 ToPixels(Vec2 world) const { return center_ + Vec2{world.x, -world.y} * pixelsPerUnit_; }

  SDL_Renderer* renderer_;
  TextureCache textures_;
  Vec2 center_{0, 0};
  float pixelsPerUnit_ = 1;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace bw
