#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.h"

namespace bw {

class Card;
class Clip;

// Shows a card's animated figure in its current state and light, and aims its eyes.
class CardAnimationController : public Component {
 public:
  enum class CardAnimationType { idle, distract, alert, caught, activated, warning };

  Ref<Card> card;
  // A board card's current clip, or the part of the thief's portrait that holds its states.
  Ref<Clip> SWF;
  // Parts of the thief's portrait.
  Ref<Clip> idleClip, caughtClip, warningClip, warningCaughtClip;
  // Only an overseer has the second pair.
  Ref<Clip> eyes, eyesR;
  CardAnimationType currentAnimationType = CardAnimationType::idle;

  Routine CoPlayAnimation(CardAnimationType cardAnimationType, bool isIlluminated, bool isDelayed);
  // Drops the top of the card's stack of states and shows the one below.
  Routine CoRestoreAnimation(bool isIlluminated, bool isDelayed);
  // CoPlayAnimation without a delay.
  void Play(CardAnimationType cardAnimationType, bool isIlluminated);
  void StartAnimation(std::string_view anim, bool isIlluminated);
  void UpdateEyes();
  // Whether a board card's figure is that state's clip in that light.
  bool Shows(CardAnimationType state, bool isIlluminated) const;

  // Gives a new thief card its portrait. A board card gets its first figure from Play.
  void AttachPortrait(std::string_view clipName);

 private:
  void OnDespawned() override;

  Clip& Mount(std::string_view clipName);
  std::string FigureName(CardAnimationType state, bool isIlluminated) const;
  Routine CoShakeTable();
  void ShowFigure(CardAnimationType state, bool isIlluminated);
  void ShowPortrait(CardAnimationType state);
  void FindEyes(CardAnimationType state, bool isIlluminated);
};

}  // namespace bw
