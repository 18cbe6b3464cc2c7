/*
 * Shrinks the pictures, places them in rows on a sheet of fixed width and paints each with its
 * name beneath. Rasterising comes first because the layout needs the final pixel sizes, and the
 * layout comes before the sheet because it yields the height. Cells and pictures are matched by
 * index throughout.
 */
#include "art/contact_sheet.h"

#include <algorithm>

#include "art/raster.h"
#include "common/parallel.h"

namespace bw::bake {
namespace {

constexpr int kSheetWidth = 2000;
constexpr double kLongestSide = 640;
constexpr int kGap = 16;
constexpr int kFontSize = 15;
// An estimate per byte of the name, not a measured width.
constexpr int kLetterWidth = 9;
constexpr int kLabelHeight = 22;

struct Cell {
  Surface pixels;
  int x = 0, y = 0;

  int width() const { return cairo_image_surface_get_width(pixels.get()); }
  int height() const { return cairo_image_surface_get_height(pixels.get()); }
};

Surface Thumbnail(Picture picture) {
  // Never enlarges: 1280 by 800 is scaled by 0.5 to 640 by 400, while 300 by 200 stays as it is.
  picture.scale = std::min(1.0, kLongestSide / std::max(picture.viewBox.width, picture.viewBox.height));
  picture.trim = false;
  return Rasterise(picture).pixels;
}

// Answers the height of the sheet.
int LayOut(const std::vector<Picture>& pictures, std::vector<Cell>& cells) {
  int x = kGap, y = kGap, bottom = kGap;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // A name may be wider than its picture: 20 letters under a picture of 100 pixels take 180,
    // plus the gap.
    const int width = std::max<int>(cells[i].width(), pictures[i].name.size() * kLetterWidth) + kGap;
    if (x + width > kSheetWidth) {
      x = kGap;
      y = bottom;
    }
    cells[i].x = x;
    cells[i].y = y;
    x += width;
    // Tracks the lowest edge so far, label and gap included, so a new row clears the tallest cell
    // of the row above.
    bottom = std::max(bottom, y + cells[i].height() + kLabelHeight + kGap);
  }
  return bottom;
}

void DrawCell(cairo_t* canvas, const Cell& cell, const std::string& label) {
  cairo_set_source_rgb(canvas, 0.30, 0.36, 0.38);
  // The plate goes down first, so that it shows through wherever the picture is transparent.
  cairo_rectangle(canvas, cell.x, cell.y, cell.width(), cell.height());
  cairo_fill(canvas);
  cairo_set_source_surface(canvas, cell.pixels.get(), cell.x, cell.y);
  cairo_paint(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  // Cairo places text by its baseline, here 17 pixels below the picture and within the 22 kept for
  // the label.
  cairo_move_to(canvas, cell.x, cell.y + cell.height() + kFontSize + 2);
  cairo_show_text(canvas, label.c_str());
}

}  // namespace

void WriteContactSheet(const std::vector<Picture>& pictures, const Path& file) {
  std::vector<Cell> cells(pictures.size());
  // Each call writes only its own cell, and the vector is sized beforehand, so the calls share
  // nothing that changes.
  ParallelFor(cells.size(), [&](std::size_t i) { cells[i].pixels = Thumbnail(pictures[i]); });
  const Surface sheet = MakeSurface(kSheetWidth, LayOut(pictures, cells));
  const Canvas canvas(cairo_create(sheet.get()));
  cairo_set_source_rgb(canvas.get(), 0.20, 0.25, 0.27);
  cairo_paint(canvas.get());
  cairo_set_font_size(canvas.get(), kFontSize);
  for (std::size_t i = 0; i < cells.size(); ++i) DrawCell(canvas.get(), cells[i], pictures[i].name);
  WritePng(sheet, file);
}

}  // namespace bw::bake
