/*
 * Builds the map scene: a scrolling strip with one region and panel for each castle, paper edges
 * along its sides, and rolls that close it off. The content's origin is the top of the map and
 * everything on it lies at negative y. Sizes that depend on the screen are left to MapController,
 * which sets them when it starts.
 */
#include "game/frontend/map/castle_menu_controller.h"
#include "game/frontend/map/map_controller.h"
#include "game/shell/decor/scenery.h"
#include "game/shell/game_mode.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// The road climbs from the town at the bottom through one region for each castle.
constexpr float kRegionHeight = 1400;
constexpr float kHeadroom = 200;
constexpr float kMapLength = kCastleCount * kRegionHeight + kHeadroom;
constexpr Color kDesk = Color::Hex(0x1a0f0b);

constexpr int kLifeOrder = 10;
constexpr int kEdgeOrder = 20;
constexpr int kPanelOrder = 30;
constexpr int kRollOrder = 40;

void AddBirds(GameObject& region, const char* sprite, Vec2 at) {
  for (int i = 0; i < 3; ++i) {
    // The three fly in a loose line, at offsets {0, 0}, {70, 45} and {140, -30}, each smaller than
    // the one before. Drift is on the flight and the wingbeat on the sprite, so the two motions do
    // not mix.
    GameObject& flight = region.AddChild("flight", {at + Vec2{i * 70, i % 2 * 60 - i * 15}, 0});
    flight.SetScale(1 - 0.2f * i);
    Animate(flight, {.seconds = 6.0f + i, .phase = 0.3f * i, .drift = {45, 18}});
    Animate(AddSprite(flight, sprite, {0, 0, 0}, kLifeOrder), {.seconds = 0.6f, .phase = 0.4f * i, .swell = {0, 0.5f}});
  }
}

void BringToLife(GameObject& region, int castle) {
  switch (castle) {
    case 0: AddSmoke(region, {215, 520}, kLifeOrder); return AddLight(region, {0, -130}, 420, kLifeOrder);
    case 1:
      AddParticles(region,
                   {.sprite = "particleDot",
                    .rate = 12,
                    .box = {1300, 800},
                    .lifetime = {3, 4},
                    .speed = {50, 90},
                    .direction = {235, 255},
                    .size = {0.12f, 0.3f},
                    .fadeIn = 0.3f},
                   {50, 350, 0}, kLifeOrder);
      return AddLight(region, {0, -20}, 460, kLifeOrder);
    case 2:
      AddBirds(region, "mapBat", {-470, 430});
      return AddMotes(region, {0, -50}, {1100, 500}, Color::Hex(0xd6f58a), kLifeOrder);
    // Serves castle 3 and any after it.
    default:
      AddMotes(region, {0, 100}, {1100, 800}, Color::Hex(0xff8a4a), kLifeOrder);
      return AddLight(region, {0, 400}, 620, kLifeOrder, Color::Hex(0xff3b28).WithA(0.6f));
  }
}

void AddRegions(MapController& map, GameObject& menuAnchor) {
  for (int castle = 0; castle < kCastleCount; ++castle) {
    // Places the region's middle. Castle 0 lies 700 above the map's lower end and each further one
    // 1400 higher, which leaves the headroom free above the last.
    GameObject& region = map.content->AddChild("region", {0, (castle + 0.5f) * kRegionHeight - kMapLength, 0});
    // A lower region is drawn over the one above it. The numbers have to stay below kLifeOrder, or
    // a picture would cover its own smoke and lights.
    AddSprite(region, "mapRegion" + std::to_string(castle), {0, 0, 0}, kCastleCount - castle);
    BringToLife(region, castle);
    // Added in order of castle, because MapController takes the place in this list as the ID.
    map.castleMenus.emplace_back(AddCastleMenu(region, {0, -460, 0}, kPanelOrder));
    map.castleMenus.back()->trophyMenuAnker = menuAnchor;
  }
}

void AddPaperEdges(GameObject& content) {
  for (const float side : {-1.0f, 1.0f}) {
    TiledSprite& edge = AddTiled(content, "mapEdge", {220, kMapLength}, {side * 680, -kMapLength / 2, 0}, kEdgeOrder);
    // A scale of -1 mirrors the left edge, so one picture serves both sides.
    edge.gameObject().localScale.x = side;
  }
}

// A roll of the map, with the desk beyond it: above for 1, below for -1.
GameObject& AddRoll(GameObject& parent, float beyond, int order) {
  GameObject& roll = parent.AddChild("roll");
  // The desk is 3000 tall and centred 1500 away, so it begins right at the middle of the roll,
  // which hides the seam.
  AddRect(roll, kDesk, {1600, 3000}, {0, beyond * 1500, 0}, order);
  AddSprite(roll, "mapRoll", {0, 0, 0}, order + 1);
  return roll;
}

}  // namespace

void BuildMapScene(GameObject& root) {
  GameObject& top = AddSceneFrame(root);
  auto& map = root.Add<MapController>();

  GameObject& window = top.AddChild("map");
  // The height of 0 is a placeholder until FitToScreen sets it.
  window.Add<BoxCollider>(Vec2{UIUtility::kDesignWidth, 0});
  map.content = window.AddChild("content");
  map.scrollUI = window.Add<ScrollArea>();
  map.scrollUI->content = map.content;
  map.scrollUI->contentLength = kMapLength;
  map.scrollUI->wheelSpeed = 30;

  AddRegions(map, root.AddChild("anchor"));
  AddPaperEdges(*map.content);
  // These two travel with the map's ends, while rollBottom stays at the foot of the screen. Its
  // order is 2 higher because a roll uses two orders, so it covers mapBottom entirely; the back
  // button lies above them all.
  map.mapTop = AddRoll(top, 1, kRollOrder);
  map.mapBottom = AddRoll(top, -1, kRollOrder);
  map.rollBottom = AddRoll(top, -1, kRollOrder + 2);
  map.backButton = AddBackButton(top, kRollOrder + 5);
}

}  // namespace bw
