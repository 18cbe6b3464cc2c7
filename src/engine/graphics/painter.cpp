#include "engine/graphics/painter.h"

#include <span>
#include <utility>

namespace bw {
namespace {

using Quad = DrawList::Quad;

const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Premultiplied, so light without coverage simply adds.
SDL_Color VertexColor(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float value) { return static_cast<Uint8>(std::lround(Clamp01(value) * alpha * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

// Moves those edges across `axis` that are the picture's own by one texel into the transparent margin, or else stops
// half a texel short of it. `texel` is a texel's share of the picture.
void TreatEdges(Quad& quad, int axis, float texel, bool isSoft) {
  float& low = quad.uv.min[axis];
  float& high = quad.uv.max[axis];
  if (!isSoft) {
    low = std::max(low, texel / 2);
    high = std::min(high, 1 - texel / 2);
    return;
  }
  const float before = low <= 0 ? texel : 0, after = high >= 1 ? texel : 0;
  constexpr int kEdges[2][2][2] = {{{0, 1}, {3, 2}}, {{0, 3}, {1, 2}}};
  for (const auto [from, to] : kEdges[axis]) {
    const Vec2 perUv = (quad.corners[to] - quad.corners[from]) / std::max(high - low, texel);
    quad.corners[from] -= perUv * before;
    quad.corners[to] += perUv * after;
  }
  low -= before;
  high += after;
}

// Lays the texels exactly on the pixels, if the quad (in pixels) is upright and of just about the texture's size.
bool SnapToGrid(Quad& quad, Vec2 size) {
  const Vec2 topLeft = quad.corners[3];
  if (Length(quad.corners[1] - topLeft - size) > 1 || quad.corners[2].y != topLeft.y) return false;
  const Vec2 at = glm::round(topLeft);
  quad.corners = {at + Vec2{0, size.y}, at + size, at + Vec2{size.x, 0}, at};
  return true;
}

// So that all of a picture's points can be found from three corners.
bool IsParallelogram(const Quad& quad) {
  const auto& [a, b, c, d] = quad.corners;
  return Length(a + c - b - d) < 0.01f;
}

// Cutting a quad's corners off takes four triangles more, which cost more than a few thousand pixels would.
constexpr float kFewestPixelsSaved = 4000;

}  // namespace

bool Painter::Paint(const DrawList& list, const Rect& viewport, Color background) {
  center_ = viewport.center();
  pixelsPerUnit_ = viewport.size().y / list.view().size().y;
  Requests requests = RequestsFor(list, pixelsPerUnit_);
  const bool isNewScene = scene_ != list.scene();
  scene_ = list.scene();
  if (showsNewArtLater && !isNewScene) PutOffNewArt(requests);
  textures_.Load(requests.shown);
  textures_.LoadAhead(requests.ahead);
  textures_.LoadSoon(requests.soon);

  const SDL_Color clear = VertexColor(background.WithA(1), false);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  glm::ivec2 output{0, 0};
  SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
  const Backdrop::Use backdrop = backdrop_.Next(list, {viewport, background, output});
  bool isWhole = !backdrop.isNew || PaintBackdrop(list, backdrop.count);
  if (backdrop.count > 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, backdrop_.texture(), nullptr, nullptr);
  } else {
    SDL_RenderClear(renderer_);
  }
  isWhole = PaintBatches(list, backdrop.count, list.batches().size()) && isWhole;
  textures_.EndFrame();
  return isWhole;
}

// Onto the backdrop rather than the screen, cleared to the colour already chosen.
bool Painter::PaintBackdrop(const DrawList& list, std::size_t count) {
  SDL_Texture* screen = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, backdrop_.texture());
  SDL_RenderClear(renderer_);
  const bool isWhole = PaintBatches(list, 0, count);
  backdrop_.Painted(isWhole);
  SDL_SetRenderTarget(renderer_, screen);
  return isWhole;
}

bool Painter::PaintBatches(const DrawList& list, std::size_t from, std::size_t to) {
  const std::span<const DrawList::Batch> all(list.batches()), batches = all.subspan(from, to - from);
  const Quad* quads = list.quads().data();
  for (const DrawList::Batch& batch : all.first(from)) quads += batch.count;
  Place(batches, quads);
  bool isWhole = true;
  std::size_t first = 0;
  for (const DrawList::Batch& batch : batches) {
    isWhole = PaintBatch(batch, first) && isWhole;
    first += batch.count;
  }
  Submit();
  return isWhole;
}

void Painter::Place(std::span<const DrawList::Batch> batches, const Quad* quads) {
  placed_.clear();
  covers_.Clear();
  for (const DrawList::Batch& batch : batches) {
    const Texture* texture = TextureOf(batch.paint);
    const Rect clip = ClipOf(batch);
    for (const Quad& quad : std::span(quads, batch.count)) {
      placed_.push_back(Place(quad, batch.paint, texture));
      covers_.Add(placed_.size() - 1, CoverOf(placed_.back(), batch.paint, texture).Intersect(clip));
    }
    quads += batch.count;
  }
}

Painter::Placed Painter::Place(Quad quad, const DrawList::Paint& paint, const Texture* texture) const {
  const bool isWhole = quad.uv == DrawList::kWhole;
  for (Vec2& corner : quad.corners) corner = ToPixels(corner);
  if (texture && texture->margin > 0) {
    const Vec2 size = texture->size;
    if (!paint.picture->prefersPixelGrid || !SnapToGrid(quad, size)) {
      for (int axis : {0, 1}) TreatEdges(quad, axis, 1 / size[axis], paint.softEdges[axis]);
    }
  }
  return {quad, isWhole};
}

// An upright quad whose colour is opaque covers the pixels where it samples opaque texels alone: with the usual
// blending, those pixels become its own whatever lay under them. Half a pixel is kept in hand for rounding.
Rect Painter::CoverOf(const Placed& placed, const DrawList::Paint& paint, const Texture* texture) {
  const Quad& quad = placed.quad;
  if (paint.additive || quad.color.a < 1 || (paint.picture && (!texture || !texture->handle))) return {};
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = quad.corners;
  const bool isUpright = bottomLeft.y == bottomRight.y && topLeft.y == topRight.y && bottomLeft.x == topLeft.x &&
                         bottomRight.x == topRight.x;
  const auto [low, high] = quad.uv;
  if (!isUpright || !(low.x < high.x && low.y < high.y)) return {};
  const Rect core = texture ? texture->opaqueCore.Intersect(quad.uv) : quad.uv;
  if (core.IsEmpty()) return {};
  const auto at = [&](Vec2 uv) {
    const Vec2 share = (uv - low) / (high - low);
    return Vec2{bottomLeft.x + share.x * (bottomRight.x - bottomLeft.x),
                bottomLeft.y + share.y * (topLeft.y - bottomLeft.y)};
  };
  return Rect::None().Including(at(core.min)).Including(at(core.max)).Grown(-0.5f);
}

const Texture* Painter::TextureOf(const DrawList::Paint& paint) {
  if (!paint.picture) return nullptr;
  const Texture* texture = textures_.Find(RequestFor(paint, pixelsPerUnit_));
  return texture ? texture : textures_.FindAny(*paint.picture);
}

// Whole pixels, as SDL clips.
Rect Painter::ClipOf(const DrawList::Batch& batch) const {
  return {glm::round(ToPixels({batch.clip.min.x, batch.clip.max.y})),
          glm::round(ToPixels({batch.clip.max.x, batch.clip.min.y}))};
}

void Painter::PutOffNewArt(Requests& requests) {
  std::vector<TextureCache::Request> later;
  std::erase_if(requests.shown, [&](const TextureCache::Request& request) {
    if (!request.picture->isThreadSafe || textures_.Has(request)) return false;
    later.push_back(request);
    return true;
  });
  requests.ahead.insert(requests.ahead.begin(), later.begin(), later.end());
}

Painter::Requests Painter::RequestsFor(const DrawList& list, float pixelsPerUnit) {
  Requests requests;
  for (const DrawList::Batch& batch : list.batches()) {
    if (batch.paint.picture) requests.shown.push_back(RequestFor(batch.paint, pixelsPerUnit));
  }
  // So that art is ready before it scrolls or unrolls into view. A long list has too many texts.
  for (const DrawList::Paint& paint : list.outOfSight()) {
    if (paint.picture->isThreadSafe) requests.ahead.push_back(RequestFor(paint, pixelsPerUnit));
  }
  for (const DrawList::Paint& paint : list.madeAhead()) requests.soon.push_back(RequestFor(paint, pixelsPerUnit));
  return requests;
}

// Densities come in doublings, so that a picture that grows or shrinks is not loaded anew at every step.
TextureCache::Request Painter::RequestFor(const DrawList::Paint& paint, float pixelsPerUnit) {
  // Larger pictures are small only in passing, and slow to load twice.
  constexpr float kLargestHalved = 512;
  const Vec2 size = paint.picture->bounds.size();
  const float scale = paint.magnification;
  const bool isHalved = scale <= 0.5f && std::max(size.x, size.y) <= kLargestHalved;
  return {paint.picture, pixelsPerUnit * (isHalved ? 0.5f : scale <= 1.3f ? 1 : scale <= 2.6f ? 2 : 4)};
}

bool Painter::PaintBatch(const DrawList::Batch& batch, std::size_t first) {
  const DrawList::Paint& paint = batch.paint;
  // A picture that has grown or shrunk shows at its old density until the new one comes.
  const bool isWhole = !paint.picture || textures_.Has(RequestFor(paint, pixelsPerUnit_));
  const Texture* texture = TextureOf(paint);
  if (paint.picture && !texture) return false;
  if (texture && !texture->handle) return isWhole;

  bool isSolid = !paint.additive && (!texture || paint.picture->isOpaque);
  vertices_.clear();
  areas_.clear();
  for (std::size_t index = first; index < first + batch.count; ++index) {
    isSolid = isSolid && placed_[index].quad.color.a >= 1;
    AddQuad(index, paint, texture);
  }

  const DrawMerger::Kind kind{texture ? texture->handle.get() : nullptr, isSolid ? SDL_BLENDMODE_NONE : kPremultiplied,
                              ClipOf(batch)};
  const std::size_t count = merger_.draws().size(), draw = merger_.Add(kind, areas_);
  if (draw == DrawMerger::kNothing) return isWhole;
  if (draw == count) {
    if (drawn_.size() == count) drawn_.emplace_back();
    drawn_[draw].clear();
  }
  drawn_[draw].insert(drawn_[draw].end(), vertices_.begin(), vertices_.end());
  return isWhole;
}

void Painter::Submit() {
  const std::span<const DrawMerger::Draw> draws = merger_.draws();
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const auto& [texture, blend, area] = draws[i].kind;
    const glm::ivec2 from = area.min, size = area.size();
    const SDL_Rect clip{from.x, from.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_, &clip);
    auto* handle = static_cast<SDL_Texture*>(texture);
    const auto mode = static_cast<SDL_BlendMode>(blend);
    handle ? SDL_SetTextureBlendMode(handle, mode) : SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, handle, drawn_[i].data(), static_cast<int>(drawn_[i].size()), nullptr, 0);
  }
  merger_.Clear();
}

void Painter::AddQuad(std::size_t index, const DrawList::Paint& paint, const Texture* texture) {
  const auto& [quad, isWhole] = placed_[index];
  const bool isParallelogram = IsParallelogram(quad);
  const Outline outline = isWhole && texture && isParallelogram ? OutlineOf(quad, *texture) : Outline{{}, 0};
  const Covers::Piece shape = ShapeOf(quad, outline);
  // Only a parallelogram's points all follow from its corners, as cutting it needs.
  if (isParallelogram) {
    covers_.Uncover(index, shape, pieces_);
  } else {
    pieces_.assign(1, shape);
  }
  const SDL_Color color = VertexColor(quad.color, paint.additive);
  for (const Covers::Piece& piece : pieces_) {
    areas_.push_back(piece.Bounds());
    AddVertices(piece, color, texture);
  }
}

Covers::Piece Painter::ShapeOf(const Quad& quad, const Outline& outline) {
  const auto [low, high] = quad.uv;
  Covers::Piece shape;
  if (outline.count == 0) {
    const std::array<Vec2, 4> uvs{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
    for (int i = 0; i < 4; ++i) shape.Add({quad.corners[i], uvs[i]});
    return shape;
  }
  const Vec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  for (const Vec2 uv : std::span(outline.points.data(), outline.count)) {
    const Vec2 share = (uv - low) / (high - low);
    shape.Add({quad.corners[0] + share.x * across + share.y * up, uv});
  }
  return shape;
}

void Painter::AddVertices(const Covers::Piece& piece, SDL_Color color, const Texture* texture) {
  const auto vertex = [&](const Covers::Corner& corner) {
    // SDL drops a whole batch if rounding takes one coordinate outside the texture.
    const Vec2 uv = texture ? glm::clamp(texture->Uv(corner.uv), 0.0f, 1.0f) : corner.uv;
    vertices_.push_back({{corner.at.x, corner.at.y}, color, {uv.x, 1 - uv.y}});
  };
  for (int i = 1; i + 1 < piece.count; ++i) {
    for (const int corner : {0, i, i + 1}) vertex(piece.corners[corner]);
  }
}

// The quad without those of the picture's corners that show nothing, in uv of the picture, going round. A rasteriser
// on the processor pays for every pixel that a triangle covers, however clear: a round glow covers a sixth less so.
// Each corner keeps a texel more than the picture leaves clear, which smoothing draws on.
Painter::Outline Painter::OutlineOf(const Quad& quad, const Texture& texture) {
  const auto [low, high] = quad.uv;
  const Vec2 size = texture.size;
  const float pixelsOfATexel = Length(quad.corners[1] - quad.corners[0]) / ((high.x - low.x) * size.x) *
                               Length(quad.corners[3] - quad.corners[0]) / ((high.y - low.y) * size.y);
  float saved = 0;
  Outline outline{{}, 0};
  for (int corner = 0; corner < 4; ++corner) {
    const bool isRight = corner == 1 || corner == 2, isTop = corner >= 2;
    const Vec2 at{isRight ? high.x : low.x, isTop ? high.y : low.y};
    // How far the quad's corner lies inside the picture's, in texels.
    const Vec2 inside{(isRight ? 1 - high.x : low.x) * size.x, (isTop ? 1 - high.y : low.y) * size.y};
    const auto clear = static_cast<float>(texture.emptyCorners[corner] - 1);
    if (inside.x + inside.y >= clear) {
      outline.points[outline.count++] = at;
      continue;
    }
    saved += (clear - inside.x - inside.y) * (clear - inside.x - inside.y) / 2 * pixelsOfATexel;
    // Along the edge to it, then along the edge from it.
    const Vec2 alongX{isRight ? 1 - (clear - inside.y) / size.x : (clear - inside.y) / size.x, at.y};
    const Vec2 alongY{at.x, isTop ? 1 - (clear - inside.x) / size.y : (clear - inside.x) / size.y};
    const bool isEdgeToItUpright = corner % 2 == 0;
    outline.points[outline.count++] = isEdgeToItUpright ? alongY : alongX;
    outline.points[outline.count++] = isEdgeToItUpright ? alongX : alongY;
  }
  if (saved < kFewestPixelsSaved) outline.count = 0;
  return outline;
}

}  // namespace bw
