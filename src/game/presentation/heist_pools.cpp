/*
 * Creates the heist's three pools and fills them with templates, each a name paired with a
 * function that builds the object on an empty root. Spawning goes by that name, so a name changed
 * here must change at its callers too. The accessors find a pool by its own name, so the matching
 * build function has to run before the first spawn.
 */
#include "game/presentation/heist_pools.h"

#include "engine/graphics/build.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/sprite_animator.h"
#include "game/abilities/card_effect.h"
#include "game/heist/hold_icons.h"
#include "game/presentation/cardview/card_templates.h"
#include "game/presentation/effects/effect_templates.h"
#include "game/presentation/effects/timers.h"
#include "game/presentation/hud/floater.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/presentation/pause/pause_menu_controller.h"
#include "game/shell/menu/styles.h"
#include "game/shell/texture_manager.h"

namespace bw {
namespace {

// Builder and accessor share these constants, so a pool is looked up under the very name it was
// created with.
constexpr char kGamePool[] = "Pool";
constexpr char kChestPool[] = "ChestPool";
constexpr char kAnimationPool[] = "AnimationPool";

Template LoneSprite(std::string sprite, float scale = 1) {
  // Captures by value, because the template runs long after this call's parameters are gone.
  return [=](GameObject& root) {
    root.Add<Sprite>(sprite);
    root.SetScale(scale);
  };
}

void BuildMoveIcon(GameObject& root) {
  auto& icon = root.Add<MoveIcon>();
  icon.ring = AddSprite(root, "moveIconRing");
  icon.dot = AddSprite(root, "moveIconDot");
  icon.center = AddSprite(root, "moveIconCenter");
}

void BuildTooltip(GameObject& root) {
  auto& icon = root.Add<Tooltip>();
  icon.sprite = root.Add<Sprite>("tooltipBook0");
  icon.animator = root.Add<SpriteAnimator>(SpriteAnimation{.frames = NumberedFrames("tooltipBook", 6), .fps = 9});
}

void BuildFloater(GameObject& root) { root.Add<Floater>().Build({.size = 60, .bold = true}); }

void BuildGuardFloater(GameObject& root) {
  auto& icon = root.Add<GuardFloaterController>();
  icon.shadow = AddSprite(root, "", {8, -12, 0});
  icon.sprite = AddSprite(root, "");
}

void BuildTextBubble(GameObject& root) { root.Add<TextBubble>().Build({.size = 54, .color = style::kCream}); }

void BuildHidingEffect(GameObject& root) {
  const Clip& clip = BuildClip(root, "CardEffectHidden");
  // The timer takes the clip's own length, so the effect goes back when one pass is over: at 30
  // frames per second, 45 frames would give 1.5 seconds. The cast keeps the fraction of a second.
  root.Add<PoolAfterTime>(static_cast<float>(clip.frameCount()) / Clip::kFramesPerSecond);
}

}  // namespace

// Looked up afresh on each call rather than cached, so no reference to a destroyed pool is kept
// here from one heist to the next.
Pool& GamePool() { return *Pool::Named(kGamePool); }
Pool& ChestPool() { return *Pool::Named(kChestPool); }
Pool& AnimationPool() { return *Pool::Named(kAnimationPool); }

void BuildGamePool(GameObject& root) {
  auto& pool = root.Add<Pool>(kGamePool);
  pool.AddTemplate("cardTemplate", BuildCard);
  pool.AddTemplate("cardPlayer", BuildThiefCard);
  pool.AddTemplate("StaticCardImage", LoneSprite(""));
  pool.AddTemplate("stateIcon", LoneSprite("", 0.85f));
  pool.AddTemplate("tutorialArrow", LoneSprite("tutorialArrow"));
  pool.AddTemplate("moveIcon", BuildMoveIcon);
  pool.AddTemplate("tooltip", BuildTooltip);
  pool.AddTemplate("floater", BuildFloater);
  pool.AddTemplate("GuardFloater", BuildGuardFloater);
  pool.AddTemplate("TextBubble", BuildTextBubble);
  pool.AddTemplate("PauseMenu", BuildPauseMenu);
  AddEffectTemplates(pool);
}

// The chest is built by the same BuildCard as "cardTemplate"; only the pool it belongs to differs.
void BuildChestPool(GameObject& root) { root.Add<Pool>(kChestPool).AddTemplate("cardChest", BuildCard); }

void BuildAnimationPool(GameObject& root) {
  auto& pool = root.Add<Pool>(kAnimationPool);
  pool.AddTemplate("CardEffectHidden", BuildHidingEffect);
  AddCardEffectTemplates(pool);
  for (const std::string& name : ClipNames()) {
    // The name is copied into the lambda, since the loop's reference does not last until the
    // template is used.
    pool.AddTemplate(name, [name](GameObject& clip) {
      BuildClip(clip, name);
      clip.Add<AddToTextureManager>();
    });
  }
}

}  // namespace bw
