#include "game/presentation/heist_scene.h"

#include "engine/input/box_collider.h"
#include "game/abilities/ability_controller.h"
#include "game/abilities/ability_preview_ui_controller.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/heist/save/game_state_creator.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/table_light_controller.h"
#include "game/presentation/hud/table_light_object.h"
#include "game/presentation/hud/tray_front.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/camera_resize_controller.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

// Positions count from the middle of the screen's top edge and are those of the shortest screen: UIController and
// InventoryController shift them for the others. The tutorial's arrows are aimed at them.
namespace bw {
namespace {

// All below the lowest card, whose shadow is at 4.
enum Order { kFelt = -3, kDecoration, kMat, kArmShadow, kArm, kTray, kDisplay, kCaptions };

constexpr Vec2 kBoardCenter{0, -890};
constexpr Vec2 kCellPitch{345, 500};
constexpr float kSlotX[] = {-337, -7, 337};
constexpr float kDisplayY = -74;

Vec3 CellPosition(Cell cell) { return {kBoardCenter + kCellPitch * Vec2{cell.x - 1, 1 - cell.y}, 0}; }

bool IsPhone() { return UIUtility::GetScreenHeight() == UIUtility::kPhoneHeight; }

// How far the tray's front wall, and the hand under it, sit below the tray's pivot. On a shorter screen the cards stand
// deeper in the tray, and a high wall would hide their pictures.
float TrayFrontDrop() { return IsPhone() ? 10 : 80; }

// The table's foot is the bottom edge of the tray's front wall. Where the view is shorter than that, the whole table
// shrinks about the top of the screen until the wall shows whole: on a phone a little, at a ratio of 1.5 or less more.
float TableScale() {
  constexpr float kFrontWallBelowPivot = 150;
  const float foot = -InventoryController::RestingTrayY() + TrayFrontDrop() + kFrontWallBelowPivot;
  // In whole 64ths, which keep the table's positions exact: a card that reaches its cell is exactly there.
  constexpr float kSteps = 64;
  return std::min(1.0f, std::floor(CameraResizeController::VisibleHeight() / foot * kSteps) / kSteps);
}

void AddFelt(GameObject& anchor, UIController& display) {
  // Wider and taller than the view, so that a shake shows no edge, however small the table has become.
  const float height = CameraResizeController::VisibleHeight();
  const float width = std::max<float>(UIUtility::kDesignWidth, height / UIUtility::GetScreenRatio());
  const Vec2 size = Vec2{width + 60, height + 60} / anchor.localScale.y;
  AddSliced(anchor, "tableFelt", size, {0, 30 - size.y / 2, 0}, kFelt);

  GameObject& props = anchor.AddChild("tableBg");
  display.tableBgAnchor = props;
  display.tableDecoL = AddSprite(props, "tableItemsL", {-655, -640, 0}, kDecoration);
  display.tableDecoR = AddSprite(props, "tableItemsR", {655, -1200, 0}, kDecoration);
  display.tableDecoT = AddSprite(props, "tableItemsContractT", {300, 0, 0}, kDecoration);

  // A phone has room for the castle's emblem above the board, a shorter screen only beside the pause button.
  if (IsPhone()) {
    display.tableIcon = AddSprite(props, "", {0, -56, 0}, kDecoration);
  } else {
    display.tableIcon = AddSprite(anchor, "", {384, kDisplayY, 0}, kDisplay);
    display.tableIcon->gameObject().SetScale(0.8f);
  }
}

TableLightObject& AddTableLight(GameObject& cell) {
  Sprite& big = AddSprite(cell, "tableLightBig");
  Sprite& small = AddSprite(cell, "tableLightSmall");
  Sprite& stroke = AddSprite(cell, "tableLightStroke");
  cell.Add<MoveTableLightToLayer>();
  return cell.Add<TableLightObject>(stroke, small, big);
}

void AddBoard(GameController& table, UIController& display, TableLightController& lights) {
  GameObject& cells = table.GameAnchor->AddChild("cells");
  AddSprite(cells, "tableBoard", {kBoardCenter, 0}, kMat);
  for (const Cell cell : kCellsByColumn) {
    GameObject& slot = cells.AddChild("cell", CellPosition(cell));
    table.slotTransforms[cell.Index()] = slot;
    lights.tableLights[cell.Index()] = AddTableLight(slot);
  }
  display.cardSlotsAnchor = cells;
  display.cardAnchor = table.CardsAnchor = table.GameAnchor->AddChild("cards");
}

void AddTray(GameController& table, UIController& display, InventoryController& inventory) {
  GameObject& tray = table.GameAnchor->AddChild("tray", {0, -1920, 0});
  display.inventory = inventory.inventory = tray;
  AddSprite(tray, "trayBack", {0, 0, 0}, kTray);
  AddSprite(tray, "trayFront", {0, -TrayFrontDrop(), 0}, kTray).gameObject().Add<TrayFront>();
  inventory.slots = tray.AddChild("slots", {0, 24, 0});
  for (int i = 0; i < kInventorySlotCount; ++i) {
    table.inventorySlots[i] = inventory.slots->AddChild("slot", {kSlotX[i], 0, 0});
    table.inventorySlots[i]->tag = "slot";
  }
}

// It starts raised and out of sight, and swings in from the right.
void AddArm(GameObject& anchor, UIController& display, InventoryController& inventory) {
  GameObject& elbow = anchor.AddChild("arm", {1950, -1200, 0});
  elbow.localRotation = -20;
  elbow.SetScale(1.2f);
  display.arm = inventory.armAnchor = elbow;
  GameObject& forearm = elbow.AddChild("forearm", {0, -TrayFrontDrop() - 10, 0});
  GameObject& hand = forearm.AddChild("hand", {-600, -5, 0});
  hand.localRotation = -20;
  inventory.inventoryHand = hand;
  inventory.inventoryHandShadow = AddSprite(hand, "inventoryHandShadow", {60, -90, 0}, kArmShadow);
  inventory.inventoryArmShadow = AddSprite(forearm, "inventoryArmShadow", {60, -90, 0}, kArmShadow);
  AddSprite(hand, "inventoryHand", {0, 0, 0}, kArm);
  inventory.inventoryArm = AddSprite(forearm, "inventoryArm", {0, 0, 0}, kArm).gameObject();
}

Text& AddCounter(GameObject& icon, std::string_view sprite, Vec3 spriteAt, float numberX, std::string number) {
  AddSprite(icon, sprite, spriteAt, kDisplay);
  const TextStyle style{.size = 62, .bold = true, .box = {84, 0}, .minSize = 24};
  return AddText(icon, std::move(number), style, spriteAt + Vec3{numberX, 0, 0}, kCaptions);
}

// Each picture stands off its object by as much as brings the three into one line.
void AddDisplay(GameObject& anchor, UIController& display) {
  display.deckIcon = anchor.AddChild("deck", {-554, -75, 0});
  display.deckText = AddCounter(*display.deckIcon, "deckIcon", {24, kDisplayY + 75, 0}, 92, "0");
  display.multiplierIcon = anchor.AddChild("multiplier", {-18, kDisplayY - 12, 0});
  display.multiplierText = AddCounter(*display.multiplierIcon, "multiplierIcon", {0, 12, 0}, 50, "1");

  display.pauseButton = AddBareButton(anchor, {170, 170}, {523, -54, 0});
  // Its whole face reaches the screen's top edge, and no further.
  display.pauseButton->Get<BoxCollider>()->center.y = -31;
  AddSprite(display.pauseButton->gameObject(), "pauseButton", {7, kDisplayY + 54, 0}, kDisplay);

  // Only a tall screen has a line to spare for the lesson's title; elsewhere it takes the deck counter's place.
  const float titleWidth = UIUtility::IsTallScreen() ? 800 : 300;
  display.tutorialText = AddText(anchor, "", style::Label(titleWidth, 56), {-465, kDisplayY, 0}, kCaptions);
}

template <class... Components>
void AddAll(GameObject& object) {
  (object.Add<Components>(), ...);
}

}  // namespace

void BuildHeistScene(GameObject& root) {
  GameObject& anchor = AddSceneFrame(root).AddChild("GameAnchor");
  GameObject& heist = root.AddChild("Heist");
  auto& table = heist.Add<GameController>();
  // The display shifts the tray before the inventory gives it its final place.
  auto& display = heist.Add<UIController>();
  auto& inventory = heist.Add<InventoryController>();
  auto& lights = heist.Add<TableLightController>();
  AddAll<LayerManager, CardIDManager, DeckCreator, FloaterManager, GameStateCreator>(heist);
  AddAll<CardSelectionController, PreviewUIController, PathUIController>(heist);
  AddAll<AbilityController, AbilityPreviewUIController, InteractionController, TutorialController>(heist);

  table.GameAnchor = anchor;
  anchor.SetScale(TableScale());
  AddFelt(anchor, display);
  AddBoard(table, display, lights);
  AddArm(anchor, display, inventory);
  AddTray(table, display, inventory);
  AddDisplay(anchor, display);
}

}  // namespace bw
