/*
 * Renders SVG documents to pixels with librsvg and cairo, and writes them packed for the game or
 * as PNG. Rasterise makes a surface of the picture's size, lets Draw fill it, has Measure find the
 * part that was drawn on and crops to that, reporting what is left in the drawing's units.
 * RenderSquare takes the same route without measuring or cropping. Failures are thrown as
 * exceptions that say what was being made.
 */
#include "art/raster.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/graphics/packed_bitmap.h"

namespace bw::bake {
namespace {

// In pixels; right and bottom lie just outside.
struct Coverage {
  int left, top, right, bottom;
  // Covers the whole surface measured, not only what lies within the bounds.
  bool isOpaque;
};

// Fits the document's view box into the surface.
void Draw(std::string_view svg, const Surface& surface, std::string_view what) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  const Canvas canvas(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                               static_cast<double>(cairo_image_surface_get_height(surface.get()))};
  // A document that can't be parsed leaves the handle null and the error set, and rendering is
  // then not tried; so `error` is filled by one of the two calls at most.
  if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
    throw std::runtime_error(fmt::format("{}: {}", what, error->message));
  }
  // Cairo may hold drawing back, and Measure and WritePacked read the memory directly.
  cairo_surface_flush(surface.get());
}

// What is drawn on, with a clear pixel around it where there is room: filtering needs that for a smooth edge.
Coverage Measure(const Surface& surface, int width, int height) {
  // Starts inside out, with left and top at the far edges and right and bottom at 0, so the first
  // drawn pixel sets all four.
  Coverage drawn{width, height, 0, 0, true};
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface.get()));
    for (int x = 0; x < width; ++x) {
      // ARGB32 is a native 32-bit word with alpha in its top byte, whatever the machine's byte
      // order.
      const auto alpha = row[x] >> 24;
      drawn.isOpaque &= alpha == 0xff;
      if (alpha == 0) continue;
      drawn.left = std::min(drawn.left, x);
      drawn.top = std::min(drawn.top, y);
      drawn.right = std::max(drawn.right, x + 1);
      // Rows are visited downwards, so the latest is the lowest and needs no max.
      drawn.bottom = y + 1;
    }
  }
  // An empty drawing still yields one clear pixel, as a surface without size would be of no use.
  if (drawn.right == 0) return {0, 0, 1, 1, false};
  // Pixels drawn from 10 to 19 across give left 10 and right 20, widened to 9 and 21: 12 pixels.
  // At the surface's edge there is no room to widen.
  return {std::max(drawn.left - 1, 0), std::max(drawn.top - 1, 0), std::min(drawn.right + 1, width),
          std::min(drawn.bottom + 1, height), drawn.isOpaque};
}

Surface Crop(const Surface& whole, const Coverage& kept) {
  Surface cropped = MakeSurface(kept.right - kept.left, kept.bottom - kept.top);
  const Canvas canvas(cairo_create(cropped.get()));
  // The negative offset brings the kept corner to (0, 0).
  cairo_set_source_surface(canvas.get(), whole.get(), -kept.left, -kept.top);
  cairo_paint(canvas.get());
  return cropped;
}

}  // namespace

Surface MakeSurface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo answers an error surface rather than null, so the status has to be asked.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("cannot make a picture of {} by {} pixels", width, height));
  }
  return surface;
}

Raster Rasterise(const Picture& picture) {
  const Box& box = picture.viewBox;
  // Part pixels are rounded up: 10.2 units at scale 2 make 21 pixels, not 20.4.
  const int width = std::ceil(box.width * picture.scale);
  const int height = std::ceil(box.height * picture.scale);
  Surface whole = MakeSurface(width, height);
  Draw(picture.svg, whole, fmt::format("{}: {}", picture.source, picture.name));
  const Coverage drawn = Measure(whole, width, height);
  if (!picture.trim) return {std::move(whole), box, drawn.isOpaque};

  // Units per pixel after that rounding, here 10.2 / 21 rather than 1 / scale. Compose sets
  // preserveAspectRatio to none, so the drawing is stretched over all the pixels and the bounds
  // agree with it.
  const Point pixel{box.width / width, box.height / height};
  const Box bounds{box.x + drawn.left * pixel.x, box.y + drawn.top * pixel.y, (drawn.right - drawn.left) * pixel.x,
                   (drawn.bottom - drawn.top) * pixel.y};
  return {Crop(whole, drawn), bounds, drawn.isOpaque};
}

Surface RenderSquare(std::string_view svg, int size, std::string_view what) {
  Surface square = MakeSurface(size, size);
  Draw(svg, square, what);
  return square;
}

void WritePacked(const Surface& pixels, const Path& file) {
  cairo_surface_flush(pixels.get());
  Bitmap bitmap({cairo_image_surface_get_width(pixels.get()), cairo_image_surface_get_height(pixels.get())});
  // One copy for all rows, which needs the bitmap's pitch to equal cairo's stride. The colours
  // stay premultiplied by alpha, as cairo holds them.
  std::memcpy(bitmap.pixels.data(), cairo_image_surface_get_data(pixels.get()), bitmap.pitch() * bitmap.size.y);
  WriteFile(file, Pack(bitmap));
}

std::string EncodePng(const Surface& pixels) {
  // Cairo hands the file over in pieces, which are joined in order.
  const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string png;
  if (cairo_surface_write_to_png_stream(pixels.get(), append, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode a PNG");
  }
  return png;
}

void WritePng(const Surface& pixels, const Path& file) { WriteFile(file, EncodePng(pixels)); }

}  // namespace bw::bake
