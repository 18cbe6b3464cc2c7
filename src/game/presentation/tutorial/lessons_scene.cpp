// The guild's schoolroom: a tower with slates hung down its well, from the rafters to the practice dummy on the floor.
#include "engine/core/pool.h"
#include "engine/platform/terms.h"
#include "game/presentation/tutorial/lesson_item_controller.h"
#include "game/presentation/tutorial/lessons_controller.h"
#include "game/shell/decor/scenery.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// From back to front. The ropes lie behind the slates, so their ends can be tucked away there.
enum Order { kWall, kFittings, kLife, kRopes, kSlate, kBackCard, kFrontCard, kCaption, kTitle = 10, kBack = 20 };

// Two rows to a storey, which makes 1100.
constexpr float kStoreyHeight = 2 * LessonsController::kRowPitch;
// The sixth storey starts at -225 - 5 * 1100 = -5725, and one storey further down is -6825, below
// the floor.
constexpr int kStoreys = 6;
constexpr float kFloorY = -6660;
constexpr Color kDark = Color::Hex(0x0b0d1e);

void AddLantern(GameObject& tower, Vec2 hook) {
  GameObject& lantern = AddSprite(tower, "lessonLantern", {hook, 0}, kFittings).gameObject();
  // The phase comes from the hook's height, so the lanterns do not swing together: the first, at
  // -335, gets about 0.2 and the second, at -1435, about 0.84. Flame and light are children of the
  // lantern and swing with it.
  Animate(lantern, {.seconds = 3.4f, .phase = -hook.y / 1700, .sway = 3});
  AddFlame(lantern, {0, -178}, 0.55f, kLife);
  AddLight(lantern, {0, -150}, 820, kLife);
}

void AddTower(GameObject& tower) {
  // For a list that is pulled past either end.
  AddRect(tower, kDark, {2400, 3000}, {0, 1500, 0}, kWall);
  AddRect(tower, kDark, {2400, 3000}, {0, kFloorY - 2000, 0}, kWall);
  for (int storey = 0; storey < kStoreys; ++storey) {
    // Mirrors the wall on odd storeys and moves the lantern to the same side: storey 0 has it at x
    // 555, storey 1 at -555.
    const float side = storey % 2 ? -1 : 1;
    const float top = -225 - storey * kStoreyHeight;
    AddSprite(tower, "lessonWall", {0, top, 0}, kWall).gameObject().localScale.x = side;
    AddLantern(tower, {side * 555, top - 110});
  }
  AddSprite(tower, "lessonRafters", {0, 0, 0}, kFittings);
  AddSprite(tower, "lessonFloor", {0, kFloorY, 0}, kFittings);
  Animate(AddSprite(tower, "lessonDummy", {-60, kFloorY + 20, 0}, kLife), {.seconds = 4, .sway = 1.2f});
  AddFlame(tower, {352, kFloorY + 232}, 0.5f, kLife);
  AddLight(tower, {352, kFloorY + 250}, 1000, kLife);
  // Part of the tower, so it scrolls away with the list.
  AddBanner(tower, Translate("button.lessons"), 720, {0, -130, 0}, kTitle);
}

// The length is 550 - 400 + 30 = 180, from 200 to 380 above the row's centre. The lower edge of
// the slate above is at 350, so the last 30 are hidden behind it. LessonItemController::Setup
// lengthens the rope through dimensions.x and counts on this quarter turn.
TiledSprite& AddSlateRope(GameObject& row, float x) {
  constexpr float kBottom = LessonItemController::kSize.y / 2;
  constexpr float kLength = LessonsController::kRowPitch - LessonItemController::kSize.y + 30;
  TiledSprite& rope = AddTiled(row, "rope", {kLength, 28}, {x, kBottom + kLength / 2, 0}, kRopes);
  rope.gameObject().localRotation = 90;
  return rope;
}

// Returns the picture and not the card around it; its sprite is left empty for Setup to fill. The
// shadow shares the card's order, so the front card's shadow falls on the back card.
Sprite& AddCard(GameObject& row, Vec2 at, float tilt, int order) {
  GameObject& card = row.AddChild("card", {at, 0});
  card.localRotation = tilt;
  card.SetScale(0.68f);
  AddSprite(card, "cardShadow", {0, 0, 0}, order);
  return AddSprite(card, "", {0, 0, 0}, order);
}

}  // namespace

// Builds the template that the pool spawns rows from. Texts and pictures stay empty until Setup.
void BuildLessonItem(GameObject& root) {
  auto& row = root.Add<LessonItemController>();
  row.ropeL = AddSlateRope(root, -300);
  row.ropeR = AddSlateRope(root, 300);
  AddSprite(root, "lessonSlate", {0, 0, 0}, kSlate);
  row.backCard = AddCard(root, {-345, 2}, 9, kBackCard);
  row.frontCard = AddCard(root, {-235, -4}, -4, kFrontCard);
  // A child of the front card's picture, so it takes on the card's tilt and scale. The higher
  // order keeps it in front of the card.
  row.figure = AddSprite(row.frontCard->gameObject(), "", {0, 0, 0}, kCaption);
  row.lessonText = AddText(root, "", style::Label(490, 70), {155, 72, 0}, kCaption);
  const LabelledButton play = AddButton(root, "", {155, -68, 0}, kCaption, {.size = {420, 130}, .icon = "iconPlay"});
  row.lessonButton = play.button;
  row.lessonButtonText = play.label;
}

void BuildLessonsScene(GameObject& root) {
  GameObject& top = AddSceneFrame(root);
  auto& lessons = root.Add<LessonsController>();
  // LessonsController::AddRows spawns by this same name.
  root.Add<Pool>("Pool").AddTemplate("LessonItem", BuildLessonItem);

  // The window is moved left by 640 and the rows stand 640 to the right inside it, which puts them
  // back in the middle. The collider and the tower make up for the shift in the same way.
  GameObject& window = top.AddChild("list", {-LessonsController::kFirstRow.x, 0, 0});
  // The height is zero until FitToScreen sets it from the screen.
  window.Add<BoxCollider>(Vec2{2 * UIUtility::kDesignWidth, 0}, Vec2{LessonsController::kFirstRow.x, 0});
  lessons.scrollUI = window.Add<ScrollArea>();
  lessons.scrollUI->content = lessons.scrollContent = window.AddChild("content");
  lessons.scrollUI->wheelSpeed = 30;

  AddTower(lessons.scrollContent->AddChild("tower", {LessonsController::kFirstRow.x, 0, 0}));
  // Added to the root and not to the content, so the motes stay in place while the list scrolls.
  AddMotes(root, {0, 0}, {1400, 2200}, style::kBrass, kLife);
  lessons.backButton = AddBackButton(top, kBack);
}

}  // namespace bw
