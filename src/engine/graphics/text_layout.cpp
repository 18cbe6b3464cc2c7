#include "engine/graphics/text_layout.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/platform/terms.h"

namespace bw {
namespace {

constexpr std::size_t kMostRemembered = 400;
constexpr float kDefaultMinShare = 0.6f;
constexpr int kFitSteps = 6;
// In units: a box that was measured for a text must hold it in spite of rounding.
constexpr float kSlack = 0.25f;
// In ems.
constexpr float kBreakAllowance = 0.1f;
// In ems: what wrapping leaves on a line should be no shorter.
constexpr float kStubWidth = 2.8f;
// In ems below a line's top. It centres capitals, figures and ideographs alike.
constexpr float kBaseline = 0.84f;

std::string FamiliesOf(const Font& font) {
  std::string families = font.family();
  for (const auto& fallback : font.fallbacks) families += "," + fallback->family();
  return fmt::format("{},{},{}", families, PrimaryFont()->family(), CjkFont()->family());
}

std::string FamilyOf(const PangoGlyphItem& glyphs) {
  PangoFont* font = glyphs.item->analysis.font;
  if (!font) return {};
  const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_describe(font));
  return pango_font_description_get_family(description.get());
}

int WidthOf(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return logical.width;
}

// In ems: how much more room a title takes than a plain line, half above it and half below.
float TitleRoom(const TextStyle& style) { return std::max(style.titleScale - 1, 0.0f) * 2; }

// 0 for Left and Top, a half for the middle, 1 for Right.
float Share(auto alignment) { return static_cast<int>(alignment) / 2.0f; }

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(std::string_view text, const Font& font, const TextStyle& style) {
  static std::unordered_map<std::string, std::shared_ptr<const TextLayout>> remembered;
  const std::string families = FamiliesOf(font);
  const Language& language = Terms::Exists() ? Terms::Current().language() : kLanguages[0];
  std::string key =
      fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", families, language.tag, style.size, style.bold,
                  style.italic, Share(style.align), Share(style.valign), style.box.x, style.box.y, style.wrap,
                  style.minSize, style.lineSpacing, style.foreign, style.titleScale, text);
  if (const auto found = remembered.find(key); found != remembered.end()) return found->second;
  // Those that are forgotten but still in use are found too.
  static std::unordered_map<std::string, std::weak_ptr<const TextLayout>> made;
  std::shared_ptr<const TextLayout> layout = made[key].lock();
  if (remembered.size() >= kMostRemembered) {
    remembered.clear();
    std::erase_if(made, [](const auto& entry) { return entry.second.expired(); });
  }
  if (!layout) made[key] = layout = std::make_shared<const TextLayout>(text, families, language, style);
  return remembered[std::move(key)] = layout;
}

TextLayout::TextLayout(std::string_view text, const std::string& families, const Language& language,
                       const TextStyle& style) {
  typesetter::CleanText clean = typesetter::Clean(text);
  if (style.foreign && !style.wrap) std::ranges::replace(clean.text, '\n', ' ');
  missing_ = clean.missing;
  layout_ = typesetter::Shape(clean.text, families, style.bold, style.italic, std::string(language.tag));
  // What others wrote keeps only the phrases that it marks.
  if (language.keepsPhrases && (!style.foreign || clean.text.find(kPhraseEnd) != std::string::npos)) {
    typesetter::KeepPhrasesWhole(layout_);
  }
  if (style.titleScale > 0) typesetter::MakeTitle(layout_, clean.text.find('\n'), style.titleScale);
  Fit(style);
  if (fits_) FillOutLastLines(style);
  Place(style);
}

void TextLayout::Fit(const TextStyle& style) {
  if (TrySize(style.size, style)) return;
  float fitting = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size * kDefaultMinShare;
  fits_ = TrySize(fitting, style);
  if (!fits_) return Cut(style);

  float tooLarge = style.size;
  for (int step = 0; step < kFitSteps; ++step) {
    const float middle = (fitting + tooLarge) / 2;
    (TrySize(middle, style) ? fitting : tooLarge) = middle;
  }
  TrySize(fitting, style);
}

// Lines break only between words, or phrases: one that is too long makes the text shrink.
bool TextLayout::TrySize(float em, const TextStyle& style) {
  em_ = em;
  const Vec2 room = style.box + kSlack;
  // Pango breaks a line a little before it is full. So offer it more first, and see whether it really uses that.
  for (const float extra : {kBreakAllowance * em, 0.0f}) {
    if (style.wrap && style.box.x > 0) pango_layout_set_width(layout_.get(), ToPango(room.x + extra));
    Measure(pango_layout_get_line_count(layout_.get()), style);
    if (style.box.x <= 0 || size_.x <= room.x) return style.box.y <= 0 || size_.y <= room.y;
  }
  return false;
}

// A line that wrapping leaves with a character or a short phrase alone looks lost. A narrower measure gives it company.
void TextLayout::FillOutLastLines(const TextStyle& style) {
  if (!HasStub()) return;
  PangoLayout* layout = layout_.get();
  const int fullWidth = pango_layout_get_width(layout);
  for (float ems = 0.5f; ems < kStubWidth && size_.x > ems * em_; ++ems) {
    pango_layout_set_width(layout, ToPango(size_.x - ems * em_));
    if (pango_layout_get_line_count(layout) == lines_ && !HasStub()) return Measure(lines_, style);
  }
  pango_layout_set_width(layout, fullWidth);
}

bool TextLayout::HasStub() const {
  for (GSList* lines = pango_layout_get_lines_readonly(layout_.get()); lines; lines = lines->next) {
    auto* line = static_cast<PangoLayoutLine*>(lines->data);
    if (!line->is_paragraph_start && ToUnits(WidthOf(line)) < kStubWidth * em_) return true;
  }
  return false;
}

// The last resort breaks words and phrases, and ends what is still too much with an ellipsis.
void TextLayout::Cut(const TextStyle& style) {
  typesetter::ForgetPhrases(layout_);
  PangoLayout* layout = layout_.get();
  const int room = style.box.y > 0 ? 1 + static_cast<int>(std::max(0.0f, style.box.y / em_ - 1) / style.lineSpacing)
                                   : std::numeric_limits<int>::max();
  if (style.box.x > 0) pango_layout_set_width(layout, ToPango(style.box.x));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  pango_layout_set_height(layout, style.wrap ? -room : -1);
  Measure(std::min(room, pango_layout_get_line_count(layout)), style);
}

void TextLayout::Measure(int lines, const TextStyle& style) {
  lines_ = lines;
  int widest = 0;
  GSList* line = pango_layout_get_lines_readonly(layout_.get());
  for (int i = 0; i < lines; ++i, line = line->next) {
    widest = std::max(widest, WidthOf(static_cast<PangoLayoutLine*>(line->data)));
  }
  size_ = {ToUnits(widest), em_ * (1 + (lines - 1) * style.lineSpacing + TitleRoom(style))};
}

// Lines are spaced by the style alone, so a fallback font never moves them.
void TextLayout::Place(const TextStyle& style) {
  const float top = size_.y * Share(style.valign);
  const std::string_view text = pango_layout_get_text(layout_.get());
  GSList* lines = pango_layout_get_lines_readonly(layout_.get());
  for (int i = 0; i < lines_; ++i, lines = lines->next) {
    auto* line = static_cast<PangoLayoutLine*>(lines->data);
    lineTexts_.emplace_back(text.substr(line->start_index, line->length));
    const float baseline = kBaseline + i * style.lineSpacing + TitleRoom(style) / (i == 0 ? 2 : 1);
    Vec2 pen{-ToUnits(WidthOf(line)) * Share(style.align), top - em_ * baseline};
    for (GSList* run = line->runs; run; run = run->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(run->data);
      runs_.push_back({glyphs, pen, FamilyOf(*glyphs)});
      PangoRectangle ink, logical;
      pango_glyph_string_extents(glyphs->glyphs, glyphs->item->analysis.font, &ink, &logical);
      ink_ = ink_.Including(pen + Vec2{ToUnits(ink.x), -ToUnits(ink.y)})
                 .Including(pen + Vec2{ToUnits(ink.x + ink.width), -ToUnits(ink.y + ink.height)});
      pen.x += ToUnits(logical.width);
    }
  }
  // A tower of accents must not reach over its neighbours.
  const Vec2 topLeft{-size_.x * Share(style.align), top};
  ink_ = ink_.Intersect(Rect::None().Including(topLeft).Including(topLeft + Vec2{size_.x, -size_.y}).Grown(em_ / 2));
}

int TextLayout::ToPango(float units) const {
  constexpr float kWidest = 1e9f;
  return static_cast<int>(std::min(units / em_ * typesetter::kEm * PANGO_SCALE, kWidest));
}

}  // namespace bw
