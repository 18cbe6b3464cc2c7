#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "engine/graphics/font.h"
#include "engine/graphics/picture.h"

namespace bw {

class TextLayout;

// A layout's glyphs in white, dressed by one material for each font family.
class TextPicture : public Picture {
 public:
  // Equal texts share one, and so a texture: a table shows the same few numbers over and over.
  static std::shared_ptr<const TextPicture> Of(const std::shared_ptr<const TextLayout>& layout,
                                               const std::vector<TextMaterial>& materials);
  TextPicture(std::shared_ptr<const TextLayout> layout, std::vector<TextMaterial> materials);

  Bitmap Rasterize(glm::ivec2 size) const override;

 private:
  // A length of the material's look, in units.
  float Units(const TextMaterial& material, float length) const;
  Vec2 ShadowOffset(const TextMaterial& material) const;
  void PaintShadow(cairo_t* cairo, const TextMaterial& material, glm::ivec2 size) const;
  void PaintGlyphs(cairo_t* cairo, const TextMaterial& material, float swell, Color color, Vec2 offset = {0, 0}) const;

  std::shared_ptr<const TextLayout> layout_;
  std::vector<TextMaterial> materials_;
};

}  // namespace bw
