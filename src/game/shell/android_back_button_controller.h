#pragma once

#include "engine/core/game_object.h"

namespace bw {

// Answers the back key, by the active scene: it closes a menu, pauses, goes to the main menu or quits.
class AndroidBackButtonController : public Component {
 private:
  void Awake() override { DontDestroyOnLoad(this); }
  void Update() override;
};

}  // namespace bw
