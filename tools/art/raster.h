#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "art/picture.h"
#include "common/files.h"

namespace bw::bake {

struct CairoDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* canvas) const { cairo_destroy(canvas); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;
using Canvas = std::unique_ptr<cairo_t, CairoDeleter>;

struct Raster {
  Surface pixels;
  // What the pixels cover, in the drawing's units.
  Box bounds;
  bool isOpaque = false;
};

Surface MakeSurface(int width, int height);
Raster Rasterise(const Picture& picture);
// A whole document, fitted into a square; `what` names it in errors.
Surface RenderSquare(std::string_view svg, int size, std::string_view what);
// As the game loads it.
void WritePacked(const Surface& pixels, const Path& file);
// With straight alpha.
std::string EncodePng(const Surface& pixels);
void WritePng(const Surface& pixels, const Path& file);

}  // namespace bw::bake
