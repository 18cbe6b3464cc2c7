#include "engine/graphics/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>

#include "engine/graphics/owned.h"
#include "engine/graphics/shrinker.h"

namespace bw {
namespace {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

SdlSurface View(Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.x, bitmap.size.y, 32,
                                                       bitmap.pitch(), kFormat));
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  // Once and for all, since the loaders would otherwise race to do it.
  [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const SdlSurface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!file) return {};
  Bitmap bitmap({file->w, file->h});
  void* pixels = bitmap.pixels.data();
  SDL_SetSurfaceBlendMode(file.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(file.get(), nullptr, View(bitmap).get(), nullptr) != 0) return {};
  if (file->format->Amask || file->format->palette) {
    SDL_PremultiplyAlpha(file->w, file->h, kFormat, pixels, bitmap.pitch(), kFormat, pixels, bitmap.pitch());
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  // Cairo only reads them.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, size.x, size.y, pitch()));
  const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), append, &png);
  return png;
}

// Row by row from the corner, each only as far as could still beat the best so far, so that a corner that is full
// costs a pixel.
std::array<int, 4> Bitmap::EmptyCorners() const {
  std::array<int, 4> corners{};
  // Whether each corner lies on the right, and at the bottom.
  constexpr bool kSides[4][2] = {{false, true}, {true, true}, {true, false}, {false, false}};
  for (int corner = 0; corner < 4; ++corner) {
    const auto [isRight, isBottom] = kSides[corner];
    int empty = std::min(size.x, size.y) / 2;
    for (int row = 0; row < empty; ++row) {
      const int y = isBottom ? size.y - 1 - row : row;
      for (int column = 0; row + column < empty; ++column) {
        if (at(isRight ? size.x - 1 - column : column, y) == 0) continue;
        empty = row + column;
        break;
      }
    }
    corners[corner] = empty;
  }
  return corners;
}

// Each pixel that lets light through asks for an inset one beyond its distance from the nearest edge. Rows nearer an
// edge than the inset so far cannot ask for more, and each row is searched only from its middle out to that inset.
int Bitmap::OpaqueInset() const {
  const auto isOpaque = [this](int x, int y) { return at(x, y) >> 24 == 0xff; };
  int inset = 0;
  for (int y = 0; y < size.y; ++y) {
    const int fromEdge = std::min(y, size.y - 1 - y);
    if (fromEdge < inset) continue;
    for (int x = (size.x - 1) / 2; x >= inset; --x) {
      if (!isOpaque(x, y) || !isOpaque(size.x - 1 - x, y)) {
        inset = std::max(inset, std::min(x, fromEdge) + 1);
        break;
      }
    }
  }
  return inset;
}

Bitmap Bitmap::ShrunkTo(glm::ivec2 limit) const {
  Shrinker shrinker(size, limit);
  for (int y = 0; y < size.y; ++y) shrinker.Add(pixels.data() + y * size.x);
  return std::move(shrinker).Finish();
}

}  // namespace bw
