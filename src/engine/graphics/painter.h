#pragma once

#include <SDL_render.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/backdrop.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/draw_merger.h"
#include "engine/graphics/texture_cache.h"

namespace bw {

// Paints draw lists with an SDL renderer.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), backdrop_(renderer) {}

  // Fills `viewport`, in pixels of the output, with the list's view over `background`, and the rest with `background`.
  // False when some art was left out, to be shown once it has been unpacked.
  bool Paint(const DrawList& list, const Rect& viewport, Color background = kBlack);
  // Art that first appears in a scene that shows is unpacked on another thread and shown a frame or two later, rather
  // than held up the frame. The first frame of a scene, which its load overlay hides, still comes whole.
  bool showsNewArtLater = false;
  TextureCache& textures() { return textures_; }
  // The textures that painting the list at that density needs, and those it would need if it were scrolled.
  struct Requests {
    std::vector<TextureCache::Request> shown, ahead, soon;
  };
  static Requests RequestsFor(const DrawList& list, float pixelsPerUnit);

 private:
  static TextureCache::Request RequestFor(const DrawList::Paint& paint, float pixelsPerUnit);
  // Moves the art of `shown` that has no texture yet to the front of `ahead`.
  void PutOffNewArt(Requests& requests);
  // The list's first `count` batches. False when some art was left out.
  bool PaintBackdrop(const DrawList& list, std::size_t count);
  // Batches `from` up to `to` of the list. False when some art was left out.
  bool PaintBatches(const DrawList& list, std::size_t from, std::size_t to);
  // False when its texture is not there yet, at the density that it needs.
  bool PaintBatch(const DrawList::Batch& batch, const DrawList::Quad* quads);
  void AddQuad(DrawList::Quad quad, const DrawList::Paint& paint, const Texture* texture);
  // Up to eight points; none where the quad itself is the outline.
  struct Outline {
    std::array<Vec2, 8> points;
    int count;
  };
  static Outline OutlineOf(const DrawList::Quad& quad, const Texture& texture);
  void AddVertices(const DrawList::Quad& quad, const Outline& outline, SDL_Color color, const Texture* texture);
  // Hands the frame's draws to SDL.
  void Submit();
  Vec2 ToPixels(Vec2 world) const { return center_ + Vec2{world.x, -world.y} * pixelsPerUnit_; }

  SDL_Renderer* renderer_;
  TextureCache textures_;
  Backdrop backdrop_;
  Vec2 center_{0, 0};
  float pixelsPerUnit_ = 1;
  // Of the last list painted.
  std::optional<std::string> scene_;
  // Of the batch being painted: its corners, and the rectangle around each quad.
  std::vector<SDL_Vertex> vertices_;
  std::vector<Rect> areas_;
  DrawMerger merger_;
  // The corners of each of the merger's draws.
  std::vector<std::vector<SDL_Vertex>> drawn_;
};

}  // namespace bw
