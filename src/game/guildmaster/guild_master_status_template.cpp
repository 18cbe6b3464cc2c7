/*
 * Builds the two panels of a card's status, one with the requirements of a locked card and one
 * with the upgrade task of an unlocked one, and hands their parts to GuildMasterStatusUI. Both are
 * built at once; its Setup later shows one of them and fills in the texts and pictures left blank
 * here.
 */
#include "engine/graphics/build.h"
#include "engine/ui/button.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"
#include "game/shell/decor/idle_motion.h"
#include "game/shell/menu/styles.h"
#include "game/shell/menu/widgets.h"

namespace bw {
namespace {

using UnlockType = GuildMasterUnlockButtonUI::UnlockType;

constexpr int kOrder = guild::kFittingOrder + 2;

GuildMasterUnlockButtonUI& AddUnlockButton(GuildMasterStatusUI& status, GameObject& panel, UnlockType type, float x) {
  GameObject& root = panel.AddChild("unlockButton", {x, 0, 0});
  auto& view = root.Add<GuildMasterUnlockButtonUI>();
  view.unlockType = type;
  view.guildMasterStatusUI = status;
  // The glow lies lowest, with the plate one order above it. The key and the complete icon can
  // share the next order, since ShowFinished shows one or the other.
  view.glow = AddSprite(root, "guildHalo", {0, 0, 0}, kOrder);
  Animate(view.glow, {.seconds = 1.2f, .swell = {0.08f, 0.08f}, .spin = 25});
  view.button = AddBareButton(root, {170, 170}, {0, 0, 0});
  GameObject& face = view.button->gameObject();
  view.buttonIcon = AddSprite(face, "plateRound", {0, 0, 0}, kOrder + 1);
  view.buttonIcon->gameObject().SetScale(0.92f);
  view.keyIcon = AddSprite(face, "", {0, 0, 0}, kOrder + 2);
  view.keyIcon->gameObject().SetScale(0.88f);
  view.completeIcon = AddSprite(face, "completeIcon", {0, 0, 0}, kOrder + 2);
  view.ShowFinished(false);
  return view;
}

GuildmasterUnlockUIItem& AddRequirement(GameObject& panel, float x) {
  // Box and stack share one spot: the box stands there while nothing is collected, and the icons
  // pile up there afterwards.
  constexpr Vec3 kStack{0, 14, 0};
  GameObject& root = panel.AddChild("requirement", {x, 0, 0});
  auto& row = root.Add<GuildmasterUnlockUIItem>();
  row.unlockIconBox = AddSprite(root, "", kStack, kOrder);
  row.unlockIconStack = root.AddChild("stack", kStack);
  row.unlockText = AddText(root, "", style::Heading(160, 46), {0, -62, 0}, kOrder);
  return row;
}

void AddUnlockPanel(GuildMasterStatusUI& status) {
  GameObject& panel = status.gameObject().AddChild("unlockUI");
  status.unlockUI = panel;
  TextStyle hint = style::Body({250, 150}, 40);
  hint.bold = true;
  hint.lineSpacing = 1.1f;
  status.unlockHint = AddText(panel, "", hint, {-215, 0, 0}, kOrder);
  // One row for each requirement, in their order and 180 apart. UpdateUnlockUI hides the rows that
  // a card does not need and moves the button, whose x of 0 is only a start, behind the last one
  // in use.
  for (const float x : {-10.0f, 170.0f, 350.0f, 530.0f}) status.unlockItems.emplace_back(AddRequirement(panel, x));
  status.unlockButtonUI = AddUnlockButton(status, panel, UnlockType::unlock, 0);
}

void AddUpgradePanel(GuildMasterStatusUI& status) {
  GameObject& panel = status.gameObject().AddChild("upgradeUI");
  status.upgradeUI = panel;
  // One lamp for each task, from left to right; those beyond the card's tasks are hidden.
  for (const float x : {-520.0f, -456.0f, -392.0f}) {
    status.upradeLamps.emplace_back(AddSprite(panel, "lampeAus", {x, 0, 0}, kOrder));
  }
  status.upgradeHint = AddText(panel, "", style::Heading(740, 36), {28, 58, 0}, kOrder);
  status.upgradeHint->color = style::kRed;
  TextStyle task = style::Body({750, 116}, 42);
  task.lineSpacing = 1.08f;
  status.upgradeText = AddText(panel, "", task, {28, -22, 0}, kOrder);
  status.upgradeButtonUI = AddUnlockButton(status, panel, UnlockType::upgrade, 484);
}

}  // namespace

void BuildGuildMasterStatus(GameObject& root) {
  auto& status = root.Add<GuildMasterStatusUI>();
  AddUnlockPanel(status);
  AddUpgradePanel(status);
}

}  // namespace bw
