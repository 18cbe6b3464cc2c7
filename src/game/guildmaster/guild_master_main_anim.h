#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Keeps the guild master alive between his poses: he breathes, and his hands twitch.
class GuildMasterMainAnim : public Component {
 public:
  Ref<GameObject> head, shoulderL, shoulderR, back, chest, armL, armR, handL, handR;

  // Each runs for ever.
  Routine CoAnimateBreathing();
  Routine CoAnimateLeftHand();
  Routine CoAnimateRightHand();

 private:
  void Start() override;

  void Breathe(bool in);
};

}  // namespace bw
