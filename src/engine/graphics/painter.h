#pragma once

#include <SDL_render.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/backdrop.h"
#include "engine/graphics/covers.h"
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
  // A quad in pixels of the output, its edges treated, and whether it shows its whole picture.
  struct Placed {
    DrawList::Quad quad;
    bool isWhole;
  };
  // Places the quads of the batches, which start at `quads`, and notes what each of them covers.
  void Place(std::span<const DrawList::Batch> batches, const DrawList::Quad* quads);
  Placed Place(DrawList::Quad quad, const DrawList::Paint& paint, const Texture* texture) const;
  // The pixels that a placed quad paints over whole, if any.
  static Rect CoverOf(const Placed& placed, const DrawList::Paint& paint, const Texture* texture);
  // The texture that a batch is painted with: at the density it needs, or else at any that there is.
  const Texture* TextureOf(const DrawList::Paint& paint);
  Rect ClipOf(const DrawList::Batch& batch) const;
  // False when its texture is not there yet, at the density that it needs. Its quads are placed from `first`.
  bool PaintBatch(const DrawList::Batch& batch, std::size_t first);
  // Adds the placed quad's triangles, and the rectangles around them.
  void AddQuad(std::size_t index, const DrawList::Paint& paint, const Texture* texture);
  // Up to eight points; none where the quad itself is the outline.
  struct Outline {
    std::array<Vec2, 8> points;
    int count;
  };
  static Outline OutlineOf(const DrawList::Quad& quad, const Texture& texture);
  // The quad, or its outline, going round.
  static Covers::Piece ShapeOf(const DrawList::Quad& quad, const Outline& outline);
  // A fan of triangles.
  void AddVertices(const Covers::Piece& piece, SDL_Color color, const Texture* texture);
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
  // Of the batches being painted.
  std::vector<Placed> placed_;
  Covers covers_;
  // Of the batch being painted: its corners, and the rectangle around each piece of its quads.
  std::vector<Covers::Piece> pieces_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<Rect> areas_;
  DrawMerger merger_;
  // The corners of each of the merger's draws.
  std::vector<std::vector<SDL_Vertex>> drawn_;
};

}  // namespace bw
