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
  const std::span<const DrawList::Batch> batches(list.batches());
  const Quad* quads = list.quads().data();
  for (const DrawList::Batch& batch : batches.first(from)) quads += batch.count;
  bool isWhole = true;
  for (const DrawList::Batch& batch : batches.subspan(from, to - from)) {
    isWhole = PaintBatch(batch, quads) && isWhole;
    quads += batch.count;
  }
  Submit();
  return isWhole;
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

bool Painter::PaintBatch(const DrawList::Batch& batch, const Quad* quads) {
  const DrawList::Paint& paint = batch.paint;
  const Texture* texture = paint.picture ? textures_.Find(RequestFor(paint, pixelsPerUnit_)) : nullptr;
  const bool isWhole = !paint.picture || texture;
  // A picture that has grown or shrunk shows at its old density until the new one comes.
  if (!isWhole) texture = textures_.FindAny(*paint.picture);
  if (paint.picture && !texture) return false;
  if (texture && !texture->handle) return isWhole;

  bool isSolid = !paint.additive && (!texture || paint.picture->isOpaque);
  vertices_.clear();
  areas_.clear();
  for (const Quad& quad : std::span(quads, batch.count)) {
    isSolid = isSolid && quad.color.a >= 1;
    AddQuad(quad, paint, texture);
  }

  // Whole pixels, as SDL clips.
  const Rect clip{glm::round(ToPixels({batch.clip.min.x, batch.clip.max.y})),
                  glm::round(ToPixels({batch.clip.max.x, batch.clip.min.y}))};
  const DrawMerger::Kind kind{texture ? texture->handle.get() : nullptr, isSolid ? SDL_BLENDMODE_NONE : kPremultiplied,
                              clip};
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

void Painter::AddQuad(Quad quad, const DrawList::Paint& paint, const Texture* texture) {
  const bool isWhole = quad.uv == DrawList::kWhole;
  for (Vec2& corner : quad.corners) corner = ToPixels(corner);
  if (texture && texture->margin > 0) {
    const Vec2 size = texture->size;
    if (!paint.picture->prefersPixelGrid || !SnapToGrid(quad, size)) {
      for (int axis : {0, 1}) TreatEdges(quad, axis, 1 / size[axis], paint.softEdges[axis]);
    }
  }
  areas_.push_back(BoundsOf(quad.corners));
  const Outline outline = isWhole && texture && IsParallelogram(quad) ? OutlineOf(quad, *texture) : Outline{{}, 0};

  AddVertices(quad, outline, VertexColor(quad.color, paint.additive), texture);
}

// Two triangles for the quad, or a fan for its outline.
void Painter::AddVertices(const Quad& quad, const Outline& outline, SDL_Color color, const Texture* texture) {
  const auto vertex = [&](Vec2 at, Vec2 uv) {
    // SDL drops a whole batch if rounding takes one coordinate outside the texture.
    if (texture) uv = glm::clamp(texture->Uv(uv), 0.0f, 1.0f);
    vertices_.push_back({{at.x, at.y}, color, {uv.x, 1 - uv.y}});
  };
  const auto [low, high] = quad.uv;
  if (outline.count == 0) {
    const std::array<Vec2, 4> uvs{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
    for (int i : {0, 1, 2, 0, 2, 3}) vertex(quad.corners[i], uvs[i]);
    return;
  }
  const Vec2 across = quad.corners[1] - quad.corners[0], up = quad.corners[3] - quad.corners[0];
  const auto at = [&](Vec2 uv) {
    return quad.corners[0] + (uv.x - low.x) / (high.x - low.x) * across + (uv.y - low.y) / (high.y - low.y) * up;
  };
  for (int i = 1; i + 1 < outline.count; ++i) {
    for (const Vec2 uv : {outline.points[0], outline.points[i], outline.points[i + 1]}) vertex(at(uv), uv);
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
