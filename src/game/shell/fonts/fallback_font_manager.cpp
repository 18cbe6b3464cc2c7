/*
 * Listens for changed texts and, at the end of the frame, gives a text that borrows glyphs from an
 * override font a copy of that font. The first override in the list that supplies a glyph wins.
 */
#include "game/shell/fonts/fallback_font_manager.h"

#include "engine/graphics/graphics.h"
#include "game/shell/fonts/fallback_font_checker.h"

namespace bw {

void FallbackFontManager::OnEnable() {
  Graphics::Current().onTextChanged.Connect(*this, [this](Text& text) {
    if (!isApplyingOverride) StartRoutine(CoApplyFallBackIfNeeded(text));
  });
}

void FallbackFontManager::OnDisable() { Graphics::Current().onTextChanged.Disconnect(*this); }

Routine FallbackFontManager::CoApplyFallBackIfNeeded(Ref<Text> text) {
  // The text may be destroyed during this wait, hence the check that follows.
  co_await EndOfFrame{};
  if (text) ApplyFallbackIfNeeded(*text);
}

void FallbackFontManager::ApplyFallbackIfNeeded(Text& text) {
  // This compares pointers, so a copy made below does not count as an override; its glyphs come
  // from the copy, so the search below passes it over.
  if (std::ranges::count(fallbackOverrides, text.font()) > 0) return;
  const auto supplier = std::ranges::find_if(
      fallbackOverrides, [&text](const auto& font) { return FallbackFontChecker::ContainsFallback(text, *font); });
  if (supplier == fallbackOverrides.end()) return;

  // No glyph is lost with the fallbacks: the built-in fonts stand behind every font.
  auto copy = std::make_shared<Font>(**supplier);
  copy->fallbacks.clear();
  // Changes made here must not start another routine for the same text.
  isApplyingOverride = true;
  text.SetFont(std::move(copy));
  text.Rebuild();
  isApplyingOverride = false;
}

}  // namespace bw
