#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/text.h"

namespace bw {

// Before each drawing, dresses every run of a text in the look that is preset for the text's font.
class FontOutlineAutoApplier : public Component {
 public:
  struct FontToPreset {
    std::shared_ptr<const Font> font;
    std::optional<TextMaterial> outlinePreset;
  };

  // When empty, the Text on the same object.
  Ref<Text> text;
  std::vector<FontToPreset> presets;
  // For a font without a preset, such as the FallbackFontManager's copies.
  std::optional<TextMaterial> fallbackSourceLook;

  void ApplyNow();
  // Widths are converted between the two materials' scales; colours and the shadow's offset are not.
  static void CopyLookScaled(const TextMaterial& source, TextMaterial& destination);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Dress(Text::FontRun& run, bool recreate);
  const std::optional<TextMaterial>& LookSource() const;
  std::shared_ptr<TextMaterial> GetOrCreateInstanceMatchingTemplate(const TextMaterial& model,
                                                                    std::shared_ptr<TextMaterial> current,
                                                                    bool recreate);

  std::shared_ptr<const Font> _lastPrimaryFont;
  // The text only borrows them, so they go with this component.
  std::vector<std::shared_ptr<TextMaterial>> _ownedInstanceMats;
};

// Outlines a text whatever font it ends up in. Ideographs get a finer line, which leaves their gaps open.
Text& AddOutline(Text& text);

}  // namespace bw
