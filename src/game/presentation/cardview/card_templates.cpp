/*
 * Builds the object trees of the two kinds of card, a board card and the thief's. AddView makes
 * what they share, from the rules and the collider to the body with its base, lights and
 * highlight; each builder then adds its own icons and texts. The references filled in here are
 * what the views and the animation controller work through later. Everything drawn hangs under the
 * body, while the collider and the components sit on the root.
 */
#include "game/presentation/cardview/card_templates.h"

#include "engine/graphics/build.h"
#include "engine/input/box_collider.h"
#include "game/heist/cards/card.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/fade_swf_to.h"
#include "game/presentation/effects/flicker.h"

namespace bw {
namespace {

// The tutorial's arrows point at these.
constexpr Vec3 kValue{116, 194, 0};
// Positions are measured from the card's centre. At 310 by 470 the edges lie at 155 and 235, so
// this point is 39 in from the left and 39 down from the top.
constexpr Vec3 kTypeIcon{-116, 196, 0};
constexpr Vec3 kPathIcon{-112, 122, 0};
constexpr Vec3 kStateIcons{0, -152, 0};
constexpr Vec3 kStealth{-120, 195, 0};
constexpr Vec3 kGold{-120, -193, 0};

// The pictures light the top and the left edge; the other two sides are those turned round.
Sprite& AddLight(GameObject& body, CardView::LightDirections side, bool isBorder) {
  using enum CardView::LightDirections;
  // The top and bottom use the "End" picture, the left and right the "Side" one. A border at the
  // bottom is thus "cardBorderEnd" turned by 180 degrees.
  const bool isEnd = side == top || side == bottom;
  Sprite& light = AddSprite(body, std::string(isBorder ? "cardBorder" : "cardGlow") + (isEnd ? "End" : "Side"));
  light.gameObject().localRotation = side == bottom || side == right ? 180 : 0;
  light.gameObject().Add<CardLightFlicker>(light, isBorder);
  return light;
}

template <class View>
View& AddView(GameObject& root) {
  // The rules come first, since the card is looked up on the root a few lines below.
  AddCardRules(root);
  root.Add<BoxCollider>(kCardSize);
  // CardAnimationController::Mount hands each new clip to this component, so the root must have it
  // before any figure is shown.
  root.Add<FadeSWFTo>();
  auto& view = root.Add<View>();
  view.cardAnimationController = root.Add<CardAnimationController>();
  // View and controller must point at the same card: both read its state, and the controller has
  // no other way to it.
  view.card = view.cardAnimationController->card = root.Get<Card>();

  GameObject& body = root.AddChild("body");
  view.body = body;
  view.cardShadow = AddSprite(body, "cardShadow");
  view.cardBase = AddSprite(body, "cardTorchShadow");
  // The index doubles as the LightDirections value, so the array and the enum have to keep the
  // same order and length.
  for (std::size_t side = 0; side < view.lightSprites.size(); ++side) {
    view.lightSprites[side] = AddLight(body, static_cast<CardView::LightDirections>(side), false);
    view.lightBorderSprites[side] = AddLight(body, static_cast<CardView::LightDirections>(side), true);
  }
  // Reaches 20 past the card on every side: 350 by 510 around 310 by 470.
  view.cardHighlight = AddSliced(body, "cardHighlight", kCardSize + Vec2{40, 40});
  view.cardHighlight->additive = true;
  return view;
}

Sprite& AddIcon(GameObject& body, std::string_view name, Vec3 at, float scale) {
  Sprite& icon = AddSprite(body, name, at);
  icon.gameObject().SetScale(scale);
  return icon;
}

// The plate starts under the icon; the view stretches it to hold the number.
SlicedSprite& AddCounterPlate(GameObject& body, Vec3 icon) { return AddSliced(body, "counterPlate", {84, 84}, icon); }

Text& AddCounterText(GameObject& body, Vec3 icon) {
  // The text is left-aligned because FitPlate takes its x as the number's left edge; for a counter
  // at -120 that is -84.
  return AddText(body, "", {.size = 62, .bold = true, .align = Align::Left, .box = {230, 0}}, icon + Vec3{36, 0, 0});
}

}  // namespace

void BuildCard(GameObject& root) {
  auto& view = AddView<CardUI>(root);
  GameObject& body = *view.body;
  view.cardNumberBg = AddSprite(body, "cardNumberBg", kValue);
  view.cardValueText = AddText(body, "", {.size = 64, .bold = true, .box = {70, 0}, .minSize = 18}, kValue);
  // Shares the card with the value text; CardUI::OnSpawned hides it, and AttachCardArt shows it
  // for the types that need it.
  view.cardTypeText = AddText(body, "", {.size = 44, .bold = true, .box = {270, 0}});
  view.cardIcon = AddIcon(body, "", kTypeIcon, 1.05f);
  view.pathIcon = AddIcon(body, "pathIcon", kPathIcon, 0.95f);
  view.stateIconAnchor = body.AddChild("stateIcons", kStateIcons);

  const Vec2 edge = kCardSize / 2.0f - Vec2{12, 10};
  // Left, right, up, down, at 143 and 225 from the centre. The icons are filled in this order, and
  // there may be no more than four.
  const Vec2 sides[] = {{-edge.x, 0}, {edge.x, 0}, {0, edge.y}, {0, -edge.y}};
  for (std::size_t side = 0; side < view.lookingDirIcons.size(); ++side) {
    view.lookingDirIcons[side] = AddSprite(body, "sightDirIcon", {sides[side], 0});
  }
}

void BuildThiefCard(GameObject& root) {
  auto& view = AddView<CardPlayerUI>(root);
  GameObject& body = *view.body;
  // Spans -162 to -78 at first; UpdatePlayerUI widens it when the card is spawned.
  view.stealthBg = AddCounterPlate(body, kStealth);
  view.stealthIcon = AddSprite(body, "stealthIcon", kStealth);
  view.playerStealthText = AddCounterText(body, kStealth);
  view.goldBg = AddCounterPlate(body, kGold);
  view.goldIcon = AddSprite(body, "goldIcon", kGold);
  view.playerGoldText = AddCounterText(body, kGold);
}

}  // namespace bw
