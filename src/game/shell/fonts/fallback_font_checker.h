#pragma once

#include "engine/graphics/text.h"

namespace bw::FallbackFontChecker {

// Whether the text, as it is laid out now, takes any glyph from that very font.
inline bool ContainsFallback(Text& text, const Font& font) { return text.HasGlyphsFrom(font); }

}  // namespace bw::FallbackFontChecker
