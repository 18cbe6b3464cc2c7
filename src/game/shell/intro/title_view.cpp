/*
 * Builds the night view in depth order: a fixed sky, then layers that each sit in a holder of
 * their own. BuildTitleView returns references to the layers, so that its callers can move, scale
 * and fade them, and FitGrounds then adapts the two grounds to the screen's height. BuildTitleCard
 * reuses the sky, moon and logo builders without keeping any references.
 */
#include "game/shell/intro/title_view.h"

#include "engine/graphics/build.h"
#include "game/shell/decor/scenery.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr Color kZenith = Color::Hex(0x080a20);
constexpr Color kMist = Color::Hex(0x39447f);

// Returns the inner object, not its holder. Tweens move the inner one in local coordinates, while
// the intro scene shifts the holder to choose where that movement ends.
GameObject& AddLayer(GameObject& parent, const char* sprite, Vec2 at, int order) {
  GameObject& layer = parent.AddChild("layer").AddChild(sprite, {at, 0});
  AddSprite(layer, sprite, {0, 0, 0}, order);
  return layer;
}

void AddSky(GameObject& parent) {
  AddRect(parent, kZenith, {1600, 2000}, {0, 2500, 0});
  AddRect(parent, kMist, {1600, 1800}, {0, -1590, 0});
  AddSprite(parent, "titleSky", {0, 0, 0}, 1);
  AddParticles(parent,
               {.sprite = "particleStar",
                .rate = 3,
                .box = {1400, 1100},
                .lifetime = {1.5f, 3},
                .size = {0.2f, 0.5f},
                .color = Color::Hex(0xdfe6ff),
                .fadeIn = 0.5f},
               {0, 700, 0}, 2);
}

// The scarf and smoke sort at 11, behind the house at 12, and the sign and its glow at 13 and 14,
// in front of it. The glow is a child of the sign and so sways with it; it is returned because the
// intro fades it.
Sprite& DressHouse(GameObject& house) {
  Animate(AddSprite(house, "titleScarf", {-414, 733, 0}, 11), {.seconds = 1.3f, .sway = 9, .flicker = true});
  AddSmoke(house, {-560, 580}, 11);
  GameObject& sign = AddSprite(house, "titleSign", {60, 40, 0}, 13).gameObject();
  Animate(sign, {.seconds = 3.4f, .sway = 4});
  return AddGlow(sign, "glow", Color::Hex(0x5fd8c4).WithA(0.5f), {0, -125, 0}, 14);
}

// Lit, and hung from two threads.
GameObject& AddLogo(GameObject& parent) {
  // In the logo's own space, so the light and the flame stay on the wick when the logo moves.
  constexpr Vec2 kWick{278, 62};
  GameObject& logo = AddLayer(parent, "logo", {0, 450}, 16);
  AddLight(logo, kWick + Vec2{0, 50}, 420, 17);
  AddFlame(logo, kWick, 1, 18);
  for (const float x : {-430.0f, 430.0f}) AddTiled(logo, "titleThread", {8, 1400}, {x, 740, 0}, 14);
  return logo;
}

GameObject& AddMoon(GameObject& parent) { return AddLayer(parent, "titleMoon", {270, 720}, 3); }

}  // namespace

// Works from the constants, so a second call gives the same result. On a screen 200 units shorter
// than the phone height, with no offset, the top ground goes from 910 to 810 and the bottom one
// from -1136 to -1036. Call it before the holders are shifted, since the heights are local to
// them.
void TitleView::FitGrounds() const {
  const float shortfall = UIUtility::kPhoneHeight - UIUtility::GetScreenHeight();
  groundTop->localPosition.y = kGroundTopY + (UIUtility::GetScreenOffset() - shortfall) / 2;
  groundBottom->localPosition.y = kGroundBottomY + shortfall / 2;
}

TitleView BuildTitleView(GameObject& parent) {
  AddSky(parent);
  TitleView view;
  view.star = AddLayer(parent, "titleStar", {-500, 830}, 2);
  view.moon = AddMoon(parent);
  view.wisp = AddLayer(parent, "titleWisp", {-250, 700}, TitleView::kCloudOrder);
  view.skyline = AddLayer(parent, "titleSkyline", {0, -400}, 5);
  view.farMist = AddLayer(parent, "titleMist", {-150, -600}, 6);
  view.roofs = AddLayer(parent, "titleRoofs", {0, -720}, 7);
  view.nearMist = AddLayer(parent, "titleMist", {200, -930}, 8);
  view.house = AddLayer(parent, "titleHouse", {0, -660}, 12);
  view.groundBottom = AddLayer(parent, "titleNearRoofs", {0, TitleView::kGroundBottomY}, 15);
  view.logo = AddLogo(parent);
  view.groundTop = AddLayer(parent, "titleClouds", {0, TitleView::kGroundTopY}, 15);

  // This is the scale at rest; the intro sets both back to 1 and grows them to it again.
  view.roofs->SetScale(TitleView::kNearScale);
  view.wisp->SetScale(TitleView::kNearScale);
  view.signGlow = DressHouse(*view.house);
  return view;
}

void BuildTitleCard(GameObject& parent) {
  AddSky(parent);
  AddMoon(parent);
  AddLogo(parent);
}

}  // namespace bw
