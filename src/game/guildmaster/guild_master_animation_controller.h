#pragma once

#include "engine/core/game_object.h"

namespace bw {

class Clip;
class ParticleSystem;

// Plays the guild master's states with their sounds, and shows the chest on his bench.
class GuildMasterAnimationController : public Component {
 public:
  enum class GuildMasterAnimType { idle, menu, working, potion };

  Ref<Clip> guildMasterSWF, idleClip, menuClip, workingClip, potionClip, chestClip;
  Ref<ParticleSystem> potionPart;
  bool hasChest = false;
  bool chestOpen = false;

  // Replaces the state that is playing.
  void Play(GuildMasterAnimType type);
  Routine CoPlayGuildMasterAnim(GuildMasterAnimType type);

 private:
  void OnDestroy() override;

  void ShowWorking();

  RoutineHandle state_;
};

// The figure, standing on the far edge of his bench.
void BuildGuildMasterFigure(GameObject& root);

}  // namespace bw
