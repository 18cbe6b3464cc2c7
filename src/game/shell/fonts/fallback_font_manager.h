#pragma once

#include <memory>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/graphics/text.h"

namespace bw {

// Sets a text wholly in an override font once it needs any glyph of that font, so that the figures and Latin letters
// in a Japanese sentence match the rest of it.
class FallbackFontManager : public Component, public SingleInstance<FallbackFontManager> {
 public:
  // In order of priority.
  std::vector<std::shared_ptr<const Font>> fallbackOverrides{CjkFont()};
  std::shared_ptr<const Font> primaryFontAsset = PrimaryFont();

  void ApplyFallbackIfNeeded(Text& text);
  Routine CoApplyFallBackIfNeeded(Ref<Text> text);

 private:
  void Awake() override { RegisterForApp(); }
  void OnEnable() override;
  void OnDisable() override;

  bool isApplyingOverride = false;
};

}  // namespace bw
