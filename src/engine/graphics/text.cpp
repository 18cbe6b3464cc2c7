/*
 * Lays out a text, finds a font for each family of glyphs in it, and draws it as a picture. Layout
 * and picture are both made on demand and kept: setters call Invalidate, the next reader goes
 * through Layout, which calls Rebuild when there is none, and Draw remakes the picture when the
 * layout or a material has changed. LateUpdate reports missing glyphs and overflow.
 */
#include "engine/graphics/text.h"

#include <fmt/format.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_picture.h"

namespace bw {
namespace {

// The font that a text in `font` takes the glyphs of that family from.
std::shared_ptr<const Font> Supplier(const Font& font, const std::string& family) {
  // The font's own fallbacks win over the built-in fonts. A family found in neither gets a new
  // Font that has just the family set.
  for (const auto& fallback : font.fallbacks) {
    if (fallback->family() == family) return fallback;
  }
  for (const auto& builtIn : {PrimaryFont(), CjkFont()}) {
    if (builtIn->family() == family) return builtIn;
  }
  return std::make_shared<const Font>(Font{{family}});
}

bool Uses(const TextLayout& layout, const Font& font) {
  return std::ranges::count(layout.runs(), font.family(), &TextLayout::Run::family) > 0;
}

// Enough of a text to find it by, as valid UTF-8.
std::string Excerpt(const std::string& text) {
  constexpr std::size_t kMostBytes = 160;
  // The cut counts bytes and may split a character, so the piece is cleaned afterwards.
  return typesetter::Clean(text.substr(0, kMostBytes)).text;
}

}  // namespace

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style), own_{PrimaryFont()} {
  color = style.color;
}

void Text::Awake() { Graphics::Current().onTextChanged.Emit(*this); }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
  Graphics::Current().onTextChanged.Emit(*this);
}

void Text::SetFont(std::shared_ptr<const Font> font) {
  own_.font = std::move(font);
  Invalidate();
  Graphics::Current().onTextChanged.Emit(*this);
}

void Text::SetBox(Vec2 box) {
  // Compares with the old value, so setting the same box again keeps the layout.
  if (std::exchange(style_.box, box) != box) Invalidate();
}

void Text::SetWrap(bool wrap) {
  if (std::exchange(style_.wrap, wrap) != wrap) Invalidate();
}

Vec2 Text::PreferredSize(std::string_view text, float maxWidth) const {
  TextStyle style = style_;
  style.box = {maxWidth, 0};
  style.wrap = true;
  // With the smallest size equal to the normal one, the text is measured at full size, not shrunk
  // to fit.
  style.minSize = style.size;
  return TextLayout::Of(text, *font(), style)->size();
}

Vec2 Text::size() { return Layout().size(); }

const std::vector<std::string>& Text::lines() { return Layout().lines(); }

std::vector<Text::FontRun>& Text::fallbackRuns() {
  // Brings the runs up to date first, since Rebuild is what fills them.
  Layout();
  return fallbackRuns_;
}

bool Text::HasGlyphsFrom(const Font& font) {
  if (&font == own_.font.get()) return Uses(Layout(), font);
  return std::ranges::any_of(fallbackRuns(), [&font](const FontRun& run) { return run.font.get() == &font; });
}

void Text::Invalidate() {
  // The picture is made from the layout, so both go together, and the new layout has to be checked
  // again.
  layout_ = nullptr;
  picture_ = nullptr;
  isChecked_ = false;
}

void Text::Rebuild() {
  Invalidate();
  layout_ = TextLayout::Of(text_, *font(), style_);
  // A font that stays in use keeps its run, and so its material.
  std::erase_if(fallbackRuns_, [this](const FontRun& run) {
    // Also drops a run that the text's own font now covers, which would otherwise appear twice.
    return run.font->family() == font()->family() || !Uses(*layout_, *run.font);
  });
  for (const TextLayout::Run& glyphs : layout_->runs()) {
    const auto supplies = [&glyphs](const FontRun& run) { return run.font->family() == glyphs.family; };
    // Each family gets one run, however many layout runs use it.
    if (supplies(own_) || std::ranges::any_of(fallbackRuns_, supplies)) continue;
    fallbackRuns_.push_back({Supplier(*font(), glyphs.family)});
  }
}

const TextLayout& Text::Layout() {
  if (!layout_) Rebuild();
  return *layout_;
}

// Here and not in Draw, since most tests never draw.
void Text::LateUpdate() {
  if (isChecked_ || style_.foreign) return;
  const TextLayout& layout = Layout();
  // Set before reporting, so one layout is reported at most once, until Invalidate clears the
  // mark.
  isChecked_ = true;
  if (layout.missing()) {
    ReportProblem(fmt::format("missing glyph: U+{:04X} in \"{}\"", std::uint32_t{layout.missing()}, Excerpt(text_)));
  }
  if (!layout.fits()) {
    ReportProblem(fmt::format("text does not fit {}x{}: \"{}\"", style_.box.x, style_.box.y, Excerpt(text_)));
  }
}

std::vector<TextMaterial> Text::Materials() const {
  std::vector<TextMaterial> materials;
  const auto add = [&](const FontRun& run) {
    // A run does not keep its material alive: once that is gone, the style's look takes over.
    const auto material = run.material.lock();
    materials.push_back(material ? *material : TextMaterial{.look = style_.look});
    materials.back().family = run.font->family();
    // Changes the copy in the list, so the thickening does not add up from frame to frame.
    if (!style_.bold) materials.back().look.dilation += run.font->thickening;
  };
  // The text's own font comes first, then the fallbacks in the order of their runs.
  add(own_);
  std::ranges::for_each(fallbackRuns_, add);
  return materials;
}

void Text::Draw(DrawList& list, const Affine& toWorld) {
  // Comes before the layout is read, so that what a listener changes in the text shows in this
  // same frame.
  onPreRender.Emit();
  if (Layout().ink().IsEmpty()) return;
  // Materials are compared by value in each draw, so an edit to a shared one is noticed without a
  // call to Invalidate. `color` is passed on separately, so a fade needs no new picture.
  if (std::vector<TextMaterial> materials = Materials(); !picture_ || materials != pictureMaterials_) {
    pictureMaterials_ = std::move(materials);
    picture_ = TextPicture::Of(layout_, pictureMaterials_);
  }
  list.Add(*picture_, toWorld, color);
  if (isMadeAhead) list.MakeAhead(*picture_, toWorld);
}

}  // namespace bw
