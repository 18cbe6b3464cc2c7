#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/text_style.h"

namespace bw {

class Picture;
class TextLayout;

// Plain text, never markup; any bytes are safe. Its colour is the renderer's `color`, which starts as the style's.
class Text : public Renderer {
 public:
  // The glyphs that one font supplies, and the material that they are drawn with.
  struct FontRun {
    std::shared_ptr<const Font> font;
    // Whoever made it owns it. Without one, the run has the look of the text's style.
    std::weak_ptr<TextMaterial> material;
  };

  explicit Text(std::string text = {}, const TextStyle& style = {});

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  const TextStyle& style() const { return style_; }
  // Leaves `color` as it is.
  void SetBox(Vec2 box);
  void SetWrap(bool wrap);

  // The room that `text` takes in this style at its full size, wrapped at `maxWidth` unless that is 0.
  Vec2 PreferredSize(std::string_view text, float maxWidth = 0) const;
  // The room that the text takes as it is shown.
  Vec2 size();
  // What each of its lines shows.
  const std::vector<std::string>& lines();

  const std::shared_ptr<const Font>& font() const { return own_.font; }
  void SetFont(std::shared_ptr<const Font> font);
  // The run of the text's own font, and one for each other font that supplies a glyph.
  FontRun& ownRun() { return own_; }
  std::vector<FontRun>& fallbackRuns();
  bool HasGlyphsFrom(const Font& font);

  // Lays the text out now, rather than when that is next needed.
  void Rebuild();
  // Just before it is drawn.
  Signal<> onPreRender;
  // Its picture is made even while it is out of sight, a little in each frame, so that it shows at once when it, or a
  // text alike, comes into sight.
  bool isMadeAhead = false;

  void Draw(DrawList& list, const Affine& toWorld) override;

 private:
  void Awake() override;
  void LateUpdate() override;
  void Invalidate();
  const TextLayout& Layout();
  std::vector<TextMaterial> Materials() const;

  std::string text_;
  TextStyle style_;
  FontRun own_;
  std::vector<FontRun> fallbackRuns_;
  std::shared_ptr<const TextLayout> layout_;
  bool isChecked_ = false;
  std::shared_ptr<const Picture> picture_;
  std::vector<TextMaterial> pictureMaterials_;
};

}  // namespace bw
