/*
 * Gives the flicker three glows that start out invisible, and fades them out when the light is
 * switched off.
 */
#include "game/presentation/hud/table_light_object.h"

namespace bw {

TableLightObject::TableLightObject(Sprite& stroke, Sprite& lightSmall, Sprite& lightBig)
    : Flicker({{stroke, {0.8f, 1}, {0.2f, 0.8f}},
               {lightSmall, {0.2f, 0.8f}, {0.1f, 0.2f}},
               {lightBig, {0.05f, 0.4f}, {0.05f, 0.1f}}},
              {0.9f, 2}, Ease::InSine) {}

void TableLightObject::Awake() {
  for (const Glow& glow : glows()) glow.sprite->color.a = 0;
}

void TableLightObject::ToggleLight(bool active) {
  // Repeating the current state must not restart the flicker or the fade.
  if (active == canFlicker) return;
  ToggleFlicker(active);
  if (active) return;
  for (const Glow& glow : glows()) tween::Fade(glow.sprite, 0, 0.2f, Ease::OutSine);
}

}  // namespace bw
