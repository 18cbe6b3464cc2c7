#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bw {

// How glyphs are dressed. Widths are in look units, by default hundredths of the text's size; the offset always is.
// The text's colour multiplies all of it.
struct TextLook {
  // Thickens the glyphs themselves.
  float dilation = 0;
  float outlineWidth = 0;
  Color outlineColor = kBlack;
  Color shadowColor = kBlack.WithA(0);
  Vec2 shadowOffset{0, 0};
  float shadowDilation = 0;
  float shadowSoftness = 0;

  friend bool operator==(const TextLook&, const TextLook&) = default;
};

inline constexpr TextLook kOutlined{.outlineWidth = 6, .outlineColor = Color::Hex(0x0b0d1e)};
inline constexpr TextLook kShadowed{.shadowColor = kBlack.WithA(0.7f), .shadowOffset = {2, -5}, .shadowSoftness = 4};

// A look for the glyphs of one font family.
struct TextMaterial {
  std::string family;
  // Look units to the text's size.
  float gradientScale = 100;
  TextLook look;

  friend bool operator==(const TextMaterial&, const TextMaterial&) = default;
};

struct Font {
  // The template for the materials of this font.
  TextMaterial material;
  // Asked in order for a glyph that this font lacks. After them come the built-in fonts, so none is ever lost.
  std::vector<std::shared_ptr<const Font>> fallbacks;
  // Added to the dilation of text that is not bold, for a font whose hairlines would vanish on a small screen.
  float thickening = 0;

  const std::string& family() const { return material.family; }
};

// Latin and Cyrillic. Every text starts in it; it falls back on CjkFont.
const std::shared_ptr<const Font>& PrimaryFont();
// Japanese and Chinese.
const std::shared_ptr<const Font>& CjkFont();

}  // namespace bw
