/*
 * Runs the figure's states as coroutines, in which clips, bubbles and sounds change together. Play
 * keeps a single routine going; the menu state lasts a while and then passes on by itself to
 * working or idle. hasChest and chestOpen are read only at the moment a state sets up the chest,
 * so they have to be set before that, and a later change doesn't show until a state is played
 * again.
 */
#include "game/guildmaster/guild_master_animation_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/build.h"
#include "engine/graphics/clip.h"
#include "game/guildmaster/guild_master_main_anim.h"
#include "game/guildmaster/layout.h"

namespace bw {
namespace {

constexpr char kLockpickSound[] = "guildMasterLockpick";
constexpr char kPotionSound[] = "bubbles";

}  // namespace

void GuildMasterAnimationController::Play(GuildMasterAnimType type) {
  // A menu state still waiting would otherwise wake up and put working or idle over the new state.
  state_.Stop();
  state_ = StartRoutine(CoPlayGuildMasterAnim(type));
}

Routine GuildMasterAnimationController::CoPlayGuildMasterAnim(GuildMasterAnimType type) {
  using enum GuildMasterAnimType;
  Log("Set emisson");
  potionPart->emitting = type == potion;
  // A sound goes on only into the state that it belongs to; the others fade it out.
  if (type != potion) Audio().Stop(kPotionSound, 1);
  if (type != working) Audio().Stop(kLockpickSound, 1);

  switch (type) {
    case idle:
      guildMasterSWF->Play("idle");
      idleClip->GotoAndPlay(1);
      chestClip->Play(!hasChest ? "empty" : chestOpen ? "open" : "closed");
      break;
    case menu:
      guildMasterSWF->Play("menu");
      menuClip->GotoAndPlay(1);
      Audio().Play("guildMasterRopeMenu", {.volume = 0.6f, .delay = 0.4f});
      co_await Seconds{1.5f};
      // hasChest is read after the wait, so a chest that arrives during the 1.5 seconds still
      // counts.
      co_await CoPlayGuildMasterAnim(hasChest ? working : idle);
      break;
    case working: ShowWorking(); break;
    case potion:
      guildMasterSWF->Play("potion");
      potionClip->GotoAndPlay(1);
      Audio().Play(kPotionSound, {.fadeIn = 1.6f});
      break;
  }
}

void GuildMasterAnimationController::ShowWorking() {
  Log("Set working");
  guildMasterSWF->Play("working");
  Log("play working");
  workingClip->GotoAndPlay(1);
  Log("play audio");
  Audio().Play(kLockpickSound, {.startTime = static_cast<float>(random::Int(0, 14)), .fadeIn = 1});
  // Without a chest the clip keeps whatever it last showed; only idle switches it to empty.
  if (!hasChest) return;
  Log("set chest");
  chestClip->Play(chestOpen ? "open" : "closed");
  if (!chestOpen) return;
  Log("play chest");
  // Jumps to the last frame, so that a chest opened earlier stands open at once instead of opening
  // again.
  chestClip->GotoAndPlay(chestClip->frameCount());
}

// He is not to be heard at work in the next scene.
void GuildMasterAnimationController::OnDestroy() {
  for (const char* sound : {kLockpickSound, kPotionSound}) Audio().Stop(sound, 0.3f);
}

void BuildGuildMasterFigure(GameObject& root) {
  Clip& figure = BuildClip(root.AddChild("figure"), "guildMaster");
  GameObject& body = figure.gameObject();
  SetSortingOrder(body, guild::kFigureOrder);

  auto& states = root.Add<GuildMasterAnimationController>();
  states.guildMasterSWF = figure;
  states.idleClip = figure.FindPart("idleClip");
  states.menuClip = figure.FindPart("menuClip");
  states.workingClip = figure.FindPart("workingClip");
  states.potionClip = figure.FindPart("potionClip");
  states.chestClip = figure.FindPart("chestClip");
  states.potionPart = AddParticles(root,
                                   {.sprite = "particleBubble",
                                    .rate = 6,
                                    .lifetime = {1, 1.8f},
                                    .speed = {60, 110},
                                    .direction = {70, 110},
                                    .size = {0.25f, 0.55f},
                                    .color = Color::Hex(0xa6f07a)},
                                   {262, 440, 0}, guild::kFigureOrder + 1);
  // Bubbles belong to the potion state alone, and no state has been played yet.
  states.potionPart->emitting = false;

  auto& life = root.Add<GuildMasterMainAnim>();
  life.head = body.FindChild("head");
  life.back = body.FindChild("back");
  life.chest = body.FindChild("chest");
  life.shoulderL = body.FindChild("shoulderL");
  life.shoulderR = body.FindChild("shoulderR");
  life.armL = body.FindChild("armL");
  life.armR = body.FindChild("armR");
  life.handL = body.FindChild("handL");
  life.handR = body.FindChild("handR");
}

}  // namespace bw
