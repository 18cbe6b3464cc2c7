#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/rect.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/typesetter.h"
#include "engine/platform/language.h"

namespace bw {

// A text that is shaped, broken into lines, fitted into its box and placed around its object.
class TextLayout {
 public:
  // Glyphs of one font.
  struct Run {
    PangoGlyphItem* glyphs;
    // Where their baseline starts, in units.
    Vec2 origin;
    std::string family;
  };

  // In the current language. Layouts are remembered, since the same texts come again and again.
  static std::shared_ptr<const TextLayout> Of(std::string_view text, const Font& font, const TextStyle& style);
  TextLayout(std::string_view text, const std::string& families, const Language& language, const TextStyle& style);

  const std::vector<Run>& runs() const { return runs_; }
  // What each line shows, as it was broken.
  const std::vector<std::string>& lines() const { return lineTexts_; }
  // The em that it is set in, in units.
  float em() const { return em_; }
  Vec2 size() const { return size_; }
  // What its glyphs cover.
  const Rect& ink() const { return ink_; }
  bool fits() const { return fits_; }
  // The first character that no font has, or 0.
  char32_t missing() const { return missing_; }

 private:
  void Fit(const TextStyle& style);
  bool TrySize(float em, const TextStyle& style);
  void FillOutLastLines(const TextStyle& style);
  bool HasStub() const;
  void Cut(const TextStyle& style);
  void Measure(int lines, const TextStyle& style);
  void Place(const TextStyle& style);
  float ToUnits(int pangoUnits) const { return pangoUnits * em_ / (typesetter::kEm * PANGO_SCALE); }
  int ToPango(float units) const;

  typesetter::Layout layout_;
  std::vector<Run> runs_;
  std::vector<std::string> lineTexts_;
  float em_ = 0;
  int lines_ = 0;
  Vec2 size_{0, 0};
  Rect ink_ = Rect::None();
  bool fits_ = true;
  char32_t missing_ = 0;
};

}  // namespace bw
