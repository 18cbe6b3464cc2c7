/*
 * Gives each run of a Text its own material instance and copies a preset look onto it, with the
 * widths rescaled to that run's font. While the component is enabled, the text's pre-render signal
 * calls ApplyNow, which hands the text's own run and its fallback runs to Dress. The look is
 * chosen by the primary font, so fallback runs wear the same one as the main run.
 */
#include "game/shell/fonts/font_outline_auto_applier.h"

namespace bw {

void FontOutlineAutoApplier::Awake() {
  if (!text) text = Get<Text>();
}

void FontOutlineAutoApplier::OnEnable() {
  if (text) text->onPreRender.Connect(*this, [this] { ApplyNow(); });
}

void FontOutlineAutoApplier::OnDisable() {
  if (text) text->onPreRender.Disconnect(*this);
}

void FontOutlineAutoApplier::ApplyNow() {
  if (!text) return;
  // A new primary font forces a new instance here, because the lookup in Dress compares only
  // families and two fonts may share one.
  Dress(text->ownRun(), text->font() != _lastPrimaryFont);
  for (Text::FontRun& run : text->fallbackRuns()) Dress(run, false);
  _lastPrimaryFont = text->font();
}

void FontOutlineAutoApplier::Dress(Text::FontRun& run, bool recreate) {
  const auto instance = GetOrCreateInstanceMatchingTemplate(run.font->material, run.material.lock(), recreate);
  run.material = instance;
  if (const auto& source = LookSource()) CopyLookScaled(*source, *instance);
}

const std::optional<TextMaterial>& FontOutlineAutoApplier::LookSource() const {
  for (const FontToPreset& preset : presets) {
    // A matching entry without a preset is passed over, so a later entry or the fallback look
    // applies.
    if (preset.font == text->font() && preset.outlinePreset) return preset.outlinePreset;
  }
  return fallbackSourceLook;
}

std::shared_ptr<TextMaterial> FontOutlineAutoApplier::GetOrCreateInstanceMatchingTemplate(
    const TextMaterial& model, std::shared_ptr<TextMaterial> current, bool recreate) {
  if (!recreate && current && current->family == model.family) return current;
  // A run holds its material weakly; without this entry the new instance would die once Dress
  // returns.
  return _ownedInstanceMats.emplace_back(std::make_shared<TextMaterial>(model));
}

void FontOutlineAutoApplier::CopyLookScaled(const TextMaterial& source, TextMaterial& destination) {
  // With a source scale of 10 and a destination scale of 5 the factor is 0.5, and an outline of
  // 4.5 becomes 2.25. A source scale of zero leaves the widths as they are.
  const float factor = source.gradientScale > 0 ? destination.gradientScale / source.gradientScale : 1;
  TextLook& look = destination.look = source.look;
  for (float* width : {&look.dilation, &look.outlineWidth, &look.shadowDilation, &look.shadowSoftness}) {
    *width *= factor;
  }
}

Text& AddOutline(Text& text) {
  constexpr TextLook kFineOutline{.outlineWidth = 4.5f, .outlineColor = kOutlined.outlineColor};
  auto& applier = text.gameObject().Add<FontOutlineAutoApplier>();
  applier.presets = {{PrimaryFont(), TextMaterial{.look = kOutlined}}};
  applier.fallbackSourceLook = TextMaterial{.look = kFineOutline};
  return text;
}

}  // namespace bw
