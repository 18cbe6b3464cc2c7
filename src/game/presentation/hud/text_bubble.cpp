#include "game/presentation/hud/text_bubble.h"

#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "game/shell/fonts/fallback_font_manager.h"

namespace bw {
namespace {

constexpr float kMaxTextWidth = 800;
constexpr Vec2 kMargin{40, 40};
constexpr float kRise = 45;
constexpr Vec3 kOutOfSight{100'000, 0, 0};

}  // namespace

Vec2 TextBubble::LayOut(const std::string& bubbleText) {
  // The box stays as wide as the limit, so that the lines break where they were measured to.
  text->SetBox({kMaxTextWidth, 0});
  text->SetWrap(true);
  text->SetText(bubbleText);
  // Left to the frame's end, a change of font could break the lines anew after the plate has been fitted to them.
  FallbackFontManager::Instance->ApplyFallbackIfNeeded(*text);
  return text->PreferredSize(bubbleText, kMaxTextWidth);
}

void TextBubble::Rehearse(const std::string& bubbleText) {
  const Vec2 size = LayOut(bubbleText);
  text->Rebuild();
  for (SlicedSprite* part : {bg.get(), edge.get(), shadow.get()}) {
    part->color.a = 0;
    part->dimensions = size + kMargin;
  }
  text->color.a = 1;
  text->isMadeAhead = true;
  gameObject().SetScale(1);
  gameObject().SetPosition(kOutOfSight);
}

void TextBubble::CreateTextBubble(const std::string& bubbleText, Color bubbleColor, Vec3 bubblePos) {
  const Vec2 size = LayOut(bubbleText);
  Fit({std::min(size.x, kMaxTextWidth), size.y}, kMargin, bubbleColor, 30);

  // A long text about a card of the top row would reach off the screen.
  const float reach = std::max(MainCamera().orthographicSize - size.y / 2 - kMargin.y, 0.0f);
  bubblePos.y = std::clamp(bubblePos.y, -reach, reach);
  gameObject().SetScale(1);
  gameObject().SetPosition(bubblePos);
  gameObject().localPosition.y -= kRise;
  tween::MoveLocalBy(this, {0, kRise}, 0.8f, Ease::OutBack);
  FadeTo(1);
}

}  // namespace bw
