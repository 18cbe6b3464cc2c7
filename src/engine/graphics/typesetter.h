#pragma once

#include <pango/pango.h>

#include <string>
#include <string_view>

#include "engine/graphics/owned.h"

// The way into Pango, with the game's own fonts and none of the desktop's.
namespace bw::typesetter {

// Everything is shaped unhinted at this em, in Pango's pixels, and scaled afterwards. So a text breaks and fits the
// same on every screen.
inline constexpr float kEm = 100;

using Layout = Owned<PangoLayout, g_object_unref>;

// What there is to show of any bytes: valid UTF-8 of a bounded length, without control characters but line breaks and
// phrase ends, and with a box in place of each character that no font has.
struct CleanText {
  std::string text;
  // The first such character, or 0.
  char32_t missing = 0;
};
CleanText Clean(std::string_view bytes);

// `families` is a list with commas, in the order in which they are asked for a glyph.
Layout Shape(const std::string& cleanText, const std::string& families, bool bold, bool italic,
             const std::string& language);
// Lets lines break only at spaces and phrase ends, not between any two characters of a phrase.
void KeepPhrasesWhole(const Layout& layout);
// Undoes that.
void ForgetPhrases(const Layout& layout);
// Sets the first `bytes` of the text bold and `scale` times as large.
void MakeTitle(const Layout& layout, std::size_t bytes, float scale);

}  // namespace bw::typesetter
