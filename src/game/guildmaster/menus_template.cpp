/*
 * Builds the equipment, thieves and chests menus under the scene's `UIAnchor` and hands their
 * slots, texts and drop areas to the controllers that run them. Small helpers make the shared
 * pieces (ropes, shelf, board, framed slot), and one function per menu puts them together. Each
 * menu creates its own controller, stores it in the scene and gives it the scene in return. The
 * sort orders build on those in layout.h, so that cards slip between the fittings correctly.
 */
#include "engine/graphics/build.h"
#include "engine/graphics/mask.h"
#include "engine/input/box_collider.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_interaction_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"
#include "game/guildmaster/scene_parts.h"
#include "game/shell/decor/idle_motion.h"
#include "game/shell/menu/styles.h"
#include "game/shell/menu/widgets.h"

namespace bw::guild {
namespace {

// Every menu is a shelf at the bottom of the screen, a board with a framed card above it, and a parchment on top.
constexpr float kBoardWidth = 1256;
constexpr float kShelfTop = 446;
// A card on the shelf stands clear of the screen's bottom edge, so that its own lower edge shows, and reaches the
// plaque's lower rim.
constexpr float kShelfSlotY = 236;
// The plaque straddles the gap between the shelf and the board above it.
constexpr float kPlaqueY = kShelfTop + 28;
// Around `kBoardY` the board reaches from 4 to 540 above its parent's origin.
constexpr Vec2 kBoardSize{kBoardWidth, 536};
constexpr float kBoardY = 272;
constexpr float kParchmentY = 730;
// At 48, text lies over the carousel's cards and still under the selected one, which starts at 52.
constexpr int kTextOrder = kFittingOrder + 2;

// The rope is tiled lengthwise and then turned upright, so its centre has to stand half a length
// above `bottom`.
void AddRopes(GameObject& menu, float bottom, float length) {
  for (const float x : {-596.0f, 596.0f}) {
    AddTiled(menu, "rope", {length, 28}, {x, bottom + length / 2, 0}, kRopeOrder).gameObject().localRotation = 90;
  }
}

void AddShelf(GameObject& menu, const char* captionTerm) {
  constexpr float kHeight = 620;
  // These run from 406 to 598. Ropes sort below boards, so the panel hides their lower ends and
  // they show only in the gap above the shelf.
  AddRopes(menu, kShelfTop - 40, 192);
  // Hung by its top edge: the panel is centred at 136 and runs from 446 down to -174, past the
  // menu's origin.
  AddSliced(menu, "panelWood", {kBoardWidth, kHeight}, {0, kShelfTop - kHeight / 2, 0}, kBoardOrder);
  AddSliced(menu, "guildPlaque", {980, 76}, {0, kPlaqueY, 0}, kBoardOrder + 2);
  AddText(menu, Translate(captionTerm), style::Label(880, 40), {0, kPlaqueY, 0}, kBoardOrder + 3);
}

GameObject& AddShelfSlot(GameObject& menu, float x, const char* tag, const char* sprite) {
  GameObject& slot = menu.AddChild("slot", {x, kShelfSlotY, 0});
  slot.tag = tag;
  AddSprite(slot, sprite, {0, 0, 0}, kBoardOrder + 1);
  return slot;
}

// Spans `left` to `right`. The box is centred on the menu's origin, so only its upper half counts
// above it: that reaches 486, which is 40 over the shelf's top.
BoxCollider& AddDropArea(GameObject& menu, float left, float right) {
  constexpr float kHeight = 2 * (kShelfTop + 40);
  return menu.AddChild("dropArea", {(left + right) / 2, 0, -20}).Add<BoxCollider>(Vec2{right - left, kHeight});
}

// Answers the parchment.
GameObject& AddBoard(GameObject& menu) {
  // They start at 40, behind the board, so their lower ends stay hidden.
  AddRopes(menu, 40, 3600);
  AddSliced(menu, "panelWood", kBoardSize, {0, kBoardY, 0}, kBoardOrder);
  return AddSprite(menu, "guildParchment", {0, kParchmentY, 0}, kBoardOrder + 1).gameObject();
}

GameObject& AddFramedSlot(GameObject& menu, float x) {
  GameObject& slot = menu.AddChild("selectionSlot", {x, kBoardY, -2});
  AddSprite(slot, "guildCardFrame", {0, 0, 0}, kFittingOrder + 1);
  return slot;
}

void AddTitle(GameObject& parchment, const std::string& title, float y) {
  AddText(parchment, title, style::Heading(1000, 58), {0, y, 0}, kTextOrder);
}

// Answers its arrow.
GameObject& AddCarouselEdge(GameObject& menu, float x) {
  GameObject& edge = menu.AddChild("edge", {x, kBoardY, 0});
  // One drawing serves both sides: a negative `x` mirrors the edge together with its shade and
  // arrow, including the arrow's offset of -6.
  edge.localScale.x = x < 0 ? -1 : 1;
  AddSprite(edge, "guildCarouselShade", {0, 0, 0}, kFittingOrder);
  GameObject& arrow = AddSprite(edge, "guildScrollArrow", {-6, 0, 0}, kFittingOrder + 1).gameObject();
  Animate(arrow, {.seconds = 1.8f, .drift = {5, 0}});
  return arrow;
}

// The mask is smaller than the board (1164 by 476 against 1256 by 536), so cards vanish before the
// rim, while the collider takes the whole board.
void AddCarousel(GameObject& menu, GuildMasterSelectionController& selection) {
  constexpr Vec2 kWindow{kBoardWidth - 92, kBoardSize.y - 60};
  GameObject& window = menu.AddChild("carousel", {0, kBoardY, 0});
  window.Add<Mask>(kWindow);
  window.Add<BoxCollider>(kBoardSize);
  // The extra parent cancels the first card's home: a card at 142 in the content appears at 142 -
  // 142 = 0, the middle of the window. The content itself can therefore start unscrolled at 0.
  selection.contentObj = window.AddChild("origin", {-kFirstHome, 0}).AddChild("content");
  selection.contentObj->tag = kEquipmentContentTag;

  auto& scroll = window.Add<ScrollArea>();
  scroll.content = selection.contentObj;
  scroll.axis = ScrollArea::Axis::Horizontal;
  scroll.visibleLength = kWindow.x;
  // A notch of the wheel glides one card far.
  scroll.wheelSpeed = kCardSpacing * scroll.slowdownFactor / scroll.velocityFactor;
  selection.scrollUI = scroll;
  // The edges hang on the menu and not on the window, whose mask would cut them off at its sides.
  selection.scrollArrowL = AddCarouselEdge(menu, -kWindow.x / 2);
  selection.scrollArrowR = AddCarouselEdge(menu, kWindow.x / 2);
}

// The slots stand at -350, 0 and 350. Their drop areas meet halfway between them, at -175 and 175,
// and the outer two run on to 900, past the board's rim at 628. Both the borders and the `i - 1`
// are made for a loadout of three.
void AddLoadout(GuildMasterController& scene, GuildMasterSelectionController& selection) {
  constexpr float kSpacing = 350;
  constexpr std::array<float, kLoadoutSize + 1> kBorders{-900, -kSpacing / 2, kSpacing / 2, 900};
  // The shelf is a child of the anchor, not of the equipment menu, so the scene can move the two
  // separately.
  GameObject& shelf = scene.UIAnchor->AddChild("Inventory");
  scene.Inventory = shelf;
  AddShelf(shelf, "guildmaster.loadout");
  for (int i = 0; i < kLoadoutSize; ++i) {
    const float x = kSpacing * static_cast<float>(i - 1);
    selection.inventorySlots[i] = AddShelfSlot(shelf, x, kLoadoutSlotTag, "guildLoadoutSlot");
    scene.guildMasterInteractionController->inventoryDropAreas[i] = AddDropArea(shelf, kBorders[i], kBorders[i + 1]);
  }
}

void AddEquipmentMenu(GuildMasterController& scene) {
  GameObject& menu = scene.UIAnchor->AddChild("Equipment");
  auto& selection = menu.Add<GuildMasterSelectionController>();
  scene.Equipment = menu;
  scene.guildMasterEquipmentController = selection;
  selection.guildMasterController = scene;

  GameObject& parchment = AddBoard(menu);
  TextStyle description = style::Body({1100, 182}, 42);
  description.lineSpacing = 1.08f;
  description.titleScale = 1.38f;
  description.valign = VAlign::Top;
  selection.cardDescText = AddText(parchment, "", description, {0, 176, 0}, kTextOrder);
  AddSprite(parchment, "guildInkRule", {0, -6, 0}, kTextOrder - 1);
  GameObject& status = parchment.AddChild("status", {0, -98, 0});
  // Has to come before the `Get` below, which expects to find the status component on this object.
  BuildGuildMasterStatus(status);
  selection.guildMasterStatusUI = status.Get<GuildMasterStatusUI>();
  selection.guildMasterStatusUI->guildMasterController = scene;

  AddCarousel(menu, selection);
  selection.selectionSlot = AddFramedSlot(menu, 0);
  selection.selectionSlot->tag = kEquipmentSlotTag;
  AddLoadout(scene, selection);
}

// Uses the same controller class as the equipment menu, told apart by `selectionType`. There is no
// carousel or shelf, so `contentObj`, `scrollUI` and `selectionSlot` stay unset here, and the
// single framed slot goes into `inventorySlots[0]`.
void AddThievesMenu(GuildMasterController& scene) {
  GameObject& menu = scene.UIAnchor->AddChild("Thieves");
  auto& selection = menu.Add<GuildMasterSelectionController>();
  scene.Thieves = menu;
  scene.guildMasterThievesController = selection;
  selection.guildMasterController = scene;
  selection.selectionType = GuildMasterSelectionController::SelectionType::thieves;
  AddTitle(AddBoard(menu), Translate("cardType.Player"), 0);
  selection.inventorySlots[0] = AddFramedSlot(menu, 0);
}

// The slot takes the left of the board, the hint and the button the right.
void AddWorkSlot(GameObject& board, GuildMasterChestController& workshop) {
  constexpr float kSlotX = -330;
  constexpr float kTalkX = 215;
  workshop.chestSlot = AddFramedSlot(board, kSlotX);
  AddSprite(*workshop.chestSlot, "guildWorkSlot", {0, 0, 0}, kFittingOrder + 2);
  workshop.dragArrow = AddSprite(*workshop.chestSlot, "guildDragArrow", {0, -170, 0}, kFittingOrder + 3).gameObject();
  Animate(workshop.dragArrow, {.seconds = 1.2f, .drift = {0, 16}});

  const TextStyle hint{.size = 54, .color = style::kCream, .italic = true, .box = {640, 200}, .wrap = true};
  workshop.hintText = AddText(board, "", hint, {kTalkX, kBoardY + 70, 0}, kTextOrder);
  // The button's own offset adds to this one: 72 + 143 = 215, which is `kTalkX`, so it sits
  // centred under the hint. Moving one means moving the other.
  GameObject& controls = board.AddChild("controls", {72, 40, 0});
  workshop.openButton = AddButton(controls, Translate("button.open"), {143, 117, 0}, kTextOrder,
                                  {.size = {480, 150}, .sprite = "buttonRed", .textSize = 66})
                            .button;
}

void AddChestsMenu(GuildMasterController& scene) {
  GameObject& menu = scene.UIAnchor->AddChild("Chests");
  auto& workshop = menu.Add<GuildMasterChestController>();
  scene.Chests = menu;
  scene.guildMasterChestController = workshop;
  workshop.guildMasterController = scene;

  AddShelf(menu, "guildmaster.chest.inventory");
  for (int i = 0; i < Chest::kInventorySlots; ++i) {
    // The 1.5 centres four slots, at -438, -146, 146 and 438; another number of slots needs
    // another offset.
    const float x = 292 * (static_cast<float>(i) - 1.5f);
    workshop.inventorySlots[i] = AddShelfSlot(menu, x, kChestSlotTag, "guildChestSlot");
  }
  // One area covers the whole shelf, where the loadout has one for each slot.
  scene.guildMasterInteractionController->chestInventoryDropArea = AddDropArea(menu, -900, 900);

  // Raised by 480, the board's lower edge comes to 484, which leaves a gap of 38 over the shelf
  // for the ropes and the plaque.
  GameObject& board = menu.AddChild("board", {0, kUpperMenuY, 0});
  GameObject& parchment = AddBoard(board);
  AddTitle(parchment, Translate("guildmaster.chest.title"), 128);
  AddSprite(parchment, "guildInkRule", {0, 76, 0}, kTextOrder - 1);
  AddText(parchment, Translate("guildmaster.chest.desc.unlocked"), style::Body({1060, 230}, 48), {0, -54, 0},
          kTextOrder);
  AddWorkSlot(board, workshop);
}

}  // namespace

// The scene's `UIAnchor` and `guildMasterInteractionController` must be set by now, since the
// menus hang on the one and the drop areas are stored in the other.
void AddMenus(GuildMasterController& scene) {
  AddEquipmentMenu(scene);
  AddThievesMenu(scene);
  AddChestsMenu(scene);
}

}  // namespace bw::guild
