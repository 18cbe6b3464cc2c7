/*
 * Builds the guild master scene as a tree: the camera fit and the pool on the root, then the main
 * object with its controllers, under which a Shaker holds the room and the UI anchor. The
 * references in GuildMasterController are filled as the parts are made. AddButtons hangs its
 * buttons on Shaker and UIAnchor, so both must exist before it runs.
 */
#include "engine/core/pool.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/guildmaster/drop_item_controller.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_interaction_controller.h"
#include "game/guildmaster/layout.h"
#include "game/guildmaster/scene_parts.h"
#include "game/heist/layer_manager.h"
#include "game/shell/camera_resize_controller.h"
#include "game/shell/menu/widgets.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

// The room's place on a phone, and how far below that the bench stands. On every screen it shows just over the menus.
constexpr float kRoomY = -80;
constexpr float kBenchY = -722;

// Cards, their placeholders and the insignia icons are later spawned from here by template name,
// so a name must match at both ends.
void AddPool(GameObject& root) {
  auto& pool = root.AddChild(guild::kPool).Add<Pool>(guild::kPool);
  pool.AddTemplate(guild::kCardTemplate, BuildGuildMasterCard);
  pool.AddTemplate(guild::kPlaceholderTemplate, BuildGuildMasterCardPlaceholder);
  pool.AddTemplate(kDropItemTemplate, BuildDropItem);
  pool.AddTemplate(guild::kInsigniaTemplate, [](GameObject& icon) {
    icon.Add<Sprite>();
    icon.SetScale(0.5f);
  });
}

Button& AddTab(GameObject& anchor, const char* term, float x) {
  const Vec3 at{x, guild::kMenuTop + 72, 0};
  return AddButton(anchor, Translate(term), at, guild::kTabOrder, {.size = {380, 124}, .textSize = 50}).button;
}

void AddButtons(GuildMasterController& scene) {
  scene.closeButton = AddBackButton(*scene.Shaker, guild::kButtonOrder);
  const Vec3 back = scene.closeButton->gameObject().localPosition;
  // Mirrors the back button: the x is negated and the rest kept, so the two stay level wherever
  // AddBackButton puts the first.
  scene.mapButton = AddRoundButton(*scene.Shaker, "iconMap", {-back.x, back.y, back.z}, guild::kButtonOrder);
  scene.equipmentButton = AddTab(*scene.UIAnchor, "guildmaster.equipment", -430);
  scene.chestsButton = AddTab(*scene.UIAnchor, "guildmaster.chests", 430);
}

}  // namespace

void BuildGuildMasterScene(GameObject& root) {
  // The view is exactly as high as the design, which at three to two is closer than the usual fit.
  const float height = static_cast<float>(UIUtility::GetScreenHeight()) + UIUtility::GetScreenOffset();
  if (UIUtility::GetScreenHeight() == UIUtility::kShortHeight) {
    root.Add<cameraResize>();
  } else {
    root.Add<CameraResizeController>();
  }
  AddPool(root);

  GameObject& main = root.AddChild(menu_name::kGuildMaster, {0, height / 2, 0});
  auto& scene = main.Add<GuildMasterController>();
  scene.layerManager = main.Add<LayerManager>();
  scene.layerManager->highestSortingLayer = guild::kFirstBand;
  scene.guildMasterInteractionController = main.Add<GuildMasterInteractionController>();
  scene.guildMasterInteractionController->guildMasterController = scene;
  scene.Shaker = main.AddChild("Shaker");
  scene.guildMaster = scene.Shaker->AddChild("guildMaster", {0, kRoomY, 0});
  scene.UIAnchor = scene.Shaker->AddChild("UIAnchor");

  // Both offsets are negative, so taking them away adds 80 + 722 = 802. A view as high as the
  // phone design, with no screen offset, thus gives a headroom of 802, and each further unit of
  // height adds one.
  const float headroom = height - UIUtility::GetScreenOffset() / 2 - UIUtility::kPhoneHeight - kRoomY - kBenchY;
  guild::AddWorkshop(scene, scene.guildMaster->AddChild("bench", {0, kBenchY, 0}), headroom);
  guild::AddMenus(scene);
  AddButtons(scene);
}

}  // namespace bw
