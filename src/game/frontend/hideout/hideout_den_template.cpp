/*
 * Puts together the hideout's room on a given floor object, from the street outside to the figures
 * on the counter. Depth comes from the hideout_order constants, with offsets of one for things
 * that lie just over or under a layer. The goblin and the hourglass also get controllers, and the
 * hourglass's is returned so that the scene can link it to the contract info.
 */
#include "engine/graphics/build.h"
#include "engine/graphics/clip.h"
#include "game/frontend/hideout/hideout_decor.h"
#include "game/frontend/hideout/hideout_scene.h"
#include "game/shell/decor/scenery.h"

namespace bw {
namespace {

using namespace hideout_order;

constexpr float kCounterTop = 530;

Clip& AddFigure(GameObject& floor, const char* name, Vec2 at, int order) {
  Clip& figure = BuildClip(floor.AddChild(name, {at, 0}), name);
  SetSortingOrder(figure, order);
  return figure;
}

void AddLantern(GameObject& floor, float x, float phase) {
  GameObject& lantern = AddSprite(floor, "hideoutLantern", {x, 1935, 0}, kLight - 1).gameObject();
  Animate(lantern, {.seconds = 4.4f, .phase = phase, .sway = 1.4f});
  // Flame and light are children of the lantern, so its sway carries them along.
  AddFlame(lantern, {0, -358}, 0.6f, kLight);
  AddLight(lantern, {0, -330}, 620, kLight);
}

void AddGoblin(GameObject& floor) {
  GameObject& goblin = AddFigure(floor, "hideoutGoblin", {-510, kCounterTop}, kFigures).gameObject();
  // The controller applies its own order in Start, and its default of 10 would put the goblin
  // behind the counter at 24.
  goblin.Add<GoblinAnimationController>().sortingOrder = kFigures;
  auto& breath = goblin.Add<GoblinMainAnim>();
  breath.front = goblin.FindChild("front");
  breath.back = goblin.FindChild("back");
}

// The candle has the corner to itself while there is no hourglass.
HourGlassController& AddHourglass(GameObject& floor) {
  AddSprite(floor, "hideoutCandle", {578, kCounterTop + 8, 0}, kFigures - 1);
  AddFlame(floor, {578, kCounterTop + 326}, 0.55f, kFigures - 1);
  AddLight(floor, {578, kCounterTop + 340}, 420, kFigures - 1);

  Clip& clip = AddFigure(floor, "hideoutHourglass", {484, kCounterTop - 12}, kFigures);
  auto& hourglass = clip.gameObject().Add<HourGlassController>();
  hourglass.hourglassClip = clip;
  hourglass.sortingOrder = kFigures;
  // The hourglass starts hidden, and whoever holds the returned controller has to activate its
  // object.
  clip.gameObject().SetActive(false);
  return hourglass;
}

}  // namespace

HourGlassController& BuildHideoutDen(GameObject& floor) {
  constexpr Vec2 kWindow{0, 2180};
  AddSprite(floor, "hideoutStreet", {kWindow, 0}, kStreet);
  // Order 2 stays under the wall's 3, so the patrol is drawn behind the wall.
  AddFigure(floor, "hideoutPatrol", kWindow, kStreet + 1);
  AddSprite(floor, "hideoutWall", {0, 0, 0}, kWall);
  AddFigure(floor, "hideoutRat", {-330, 2004}, kWall + 1);
  AddFigure(floor, "hideoutSpider", {560, 1290}, kWall + 1);
  AddLantern(floor, -300, 0);
  AddLantern(floor, 300, 0.35f);
  AddFigure(floor, "hideoutMoth", {300, 1620}, kLight + 1);
  AddMotes(floor, {0, 1650}, {1200, 700}, kCandlelight, kLight + 1);
  AddSprite(floor, "hideoutLine", {0, 1872, 0}, kLine);
  for (const float side : {-1.0f, 1.0f}) {
    // One picture serves both sides, flipped by an x scale of -1.
    AddSprite(floor, "hideoutShade", {0, 0, 0}, kShade).gameObject().localScale.x = side;
  }
  AddSprite(floor, "hideoutCounter", {0, 0, 0}, kCounter);
  AddGoblin(floor);
  return AddHourglass(floor);
}

}  // namespace bw
