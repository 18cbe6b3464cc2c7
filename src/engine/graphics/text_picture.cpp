/*
 * Paints a laid-out text into a bitmap through Cairo and hands out one shared picture for the same
 * layout and materials. The constructor fixes the bounds from the layout's ink and the furthest
 * reach of shadow and outline, and Rasterize later maps those bounds onto the pixel size it is
 * given. Shadows, outlines and faces all go through PaintGlyphs, which works in units; only the
 * shadow's blur works in pixels.
 */
#include "engine/graphics/text_picture.h"

#include <pango/pangocairo.h>

#include <deque>

#include "engine/graphics/text_layout.h"

namespace bw {
namespace {

using Cairo = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

constexpr std::size_t kMostRemembered = 200;
// In units, for the smoothing of the outermost pixels.
constexpr float kMargin = 2;

// One pass of a box blur over `count` bytes that lie `step` apart.
void BlurLine(unsigned char* line, int count, int step, int radius) {
  // sums[i] holds the total of the first i bytes, so the line can be overwritten while it is read.
  // The divisor stays 2 * radius + 1 at the ends, as if zeros lay beyond: with radius 1, 0 255 0
  // becomes 85 85 85.
  std::vector<int> sums(count + 1);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + line[i * step];
  for (int i = 0; i < count; ++i) {
    line[i * step] = (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
  }
}

void Blur(cairo_surface_t* mask, glm::ivec2 size, int radius) {
  if (radius < 1) return;
  // Cairo needs the flush before its bytes are touched directly, and the mark afterwards to notice
  // the change.
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < size.y; ++y) BlurLine(data + y * stride, size.x, 1, radius);
  for (int x = 0; x < size.x; ++x) BlurLine(data + x, size.y, stride, radius);
  cairo_surface_mark_dirty(mask);
}

// Its user space is in units, with y turned down as Pango has it.
Cairo PaintOn(cairo_surface_t* surface, glm::ivec2 size, const Rect& bounds) {
  Cairo cairo(cairo_create(surface));
  // Cairo applies the later call first: a point is shifted so that the top left of the bounds is
  // at 0, 0, then scaled to pixels.
  cairo_scale(cairo.get(), size.x / bounds.size().x, size.y / bounds.size().y);
  cairo_translate(cairo.get(), -bounds.min.x, bounds.max.y);
  cairo_set_line_join(cairo.get(), CAIRO_LINE_JOIN_ROUND);
  return cairo;
}

void SetColor(cairo_t* cairo, Color color) { cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a); }

}  // namespace

std::shared_ptr<const TextPicture> TextPicture::Of(const std::shared_ptr<const TextLayout>& layout,
                                                   const std::vector<TextMaterial>& materials) {
  // The last few are kept, and any that is still shown is found.
  static std::deque<std::shared_ptr<const TextPicture>> remembered;
  static std::vector<std::weak_ptr<const TextPicture>> made;
  // With the expired ones gone, each lock below yields a picture, so it is used unchecked.
  std::erase_if(made, [](const auto& picture) { return picture.expired(); });
  for (const auto& weak : made) {
    const auto picture = weak.lock();
    // Layouts are compared by address, materials by value. The picture holds its layout, so that
    // address cannot be reused meanwhile.
    if (picture->layout_ == layout && picture->materials_ == materials) return picture;
  }
  // The first made goes first; being found again does not renew a picture's place.
  if (remembered.size() == kMostRemembered) remembered.pop_front();
  return made.emplace_back(remembered.emplace_back(std::make_shared<const TextPicture>(layout, materials))).lock();
}

TextPicture::TextPicture(std::shared_ptr<const TextLayout> layout, std::vector<TextMaterial> materials)
    : layout_(std::move(layout)), materials_(std::move(materials)) {
  float reach = 0;
  for (const TextMaterial& material : materials_) {
    const TextLook& look = material.look;
    // A shadow is swollen by the first three lengths, spread by its blur and then shifted, so
    // their sum covers it in any direction.
    reach =
        std::max(reach, Units(material, look.dilation + look.outlineWidth + look.shadowDilation + look.shadowSoftness) +
                            Length(ShadowOffset(material)));
  }
  bounds = layout_->ink().Grown(reach + kMargin);
  prefersPixelGrid = true;
}

float TextPicture::Units(const TextMaterial& material, float length) const {
  // With a gradientScale of 10 and an em of 48, a length of 1 is 4.8 units.
  return material.gradientScale > 0 ? length / material.gradientScale * layout_->em() : 0;
}

Vec2 TextPicture::ShadowOffset(const TextMaterial& material) const {
  return material.look.shadowOffset / 100.0f * layout_->em();
}

Bitmap TextPicture::Rasterize(glm::ivec2 size) const {
  Bitmap bitmap(size);
  const CairoSurface surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, size.x, size.y, bitmap.pitch()));
  const Cairo cairo = PaintOn(surface.get(), size, bounds);
  // Layer by layer, so that no outline covers the face of a neighbour from another font.
  for (const TextMaterial& material : materials_) {
    if (material.look.shadowColor.a > 0) PaintShadow(cairo.get(), material, size);
  }
  for (const TextMaterial& material : materials_) {
    const TextLook& look = material.look;
    // The outline is a larger glyph beneath the face: dilation 1 and width 2 swell it by 3, and
    // the face leaves 2 showing.
    if (look.outlineWidth > 0) PaintGlyphs(cairo.get(), material, look.dilation + look.outlineWidth, look.outlineColor);
  }
  for (const TextMaterial& material : materials_) PaintGlyphs(cairo.get(), material, material.look.dilation, kWhite);
  cairo_surface_flush(surface.get());
  return bitmap;
}

void TextPicture::PaintShadow(cairo_t* cairo, const TextMaterial& material, glm::ivec2 size) const {
  const TextLook& look = material.look;
  const CairoSurface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
  PaintGlyphs(PaintOn(mask.get(), size, bounds).get(), material,
              look.dilation + look.outlineWidth + look.shadowDilation, kWhite, ShadowOffset(material));
  Blur(mask.get(), size, RoundToInt(Units(material, look.shadowSoftness) * size.y / bounds.size().y));
  cairo_save(cairo);
  // The mask is already in pixels, so the scale to units must not apply to it again.
  cairo_identity_matrix(cairo);
  SetColor(cairo, look.shadowColor);
  cairo_mask_surface(cairo, mask.get(), 0, 0);
  cairo_restore(cairo);
}

// The glyphs of the material's family, thickened by `swell` look units.
void TextPicture::PaintGlyphs(cairo_t* cairo, const TextMaterial& material, float swell, Color color,
                              Vec2 offset) const {
  const float scale = layout_->em() / typesetter::kEm;
  for (const TextLayout::Run& run : layout_->runs()) {
    if (run.family != material.family) continue;
    cairo_save(cairo);
    cairo_translate(cairo, run.origin.x + offset.x, -run.origin.y - offset.y);
    cairo_scale(cairo, scale, scale);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_glyph_string_path(cairo, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    // The path outlives the restore, so all runs gather in one path and the pen width below is in
    // units, not glyph scale.
    cairo_restore(cairo);
  }
  SetColor(cairo, color);
  if (swell > 0) {
    // Half of a stroke falls inside the contour, hence twice the swell.
    cairo_set_line_width(cairo, 2 * Units(material, swell));
    cairo_stroke_preserve(cairo);
  }
  // Filling also clears the path, so the next call starts empty.
  cairo_fill(cairo);
}

}  // namespace bw
