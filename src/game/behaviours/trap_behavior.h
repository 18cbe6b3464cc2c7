#pragma once

#include <string>
#include <vector>

#include "game/behaviours/looking_behavior.h"

namespace bw {

// A trap springs when the thief reaches it with too little stealth: an alarm raises its neighbours, a flash lights
// them, and a noise turns every looker.
class TrapBehavior : public CardComponent {
 public:
  enum class TrapType { Alarm, Light, Noise };
  enum class TrapState { notPlayed, activated, disarmed };

  static constexpr int stealthRequirement = 5;

  explicit TrapBehavior(TrapType type) : trapType(type) {}

  TrapType trapType;
  TrapState trapState = TrapState::notPlayed;
  std::vector<int> cardsAlarmedByThisTrap;

  void Setup();
  // Ends once the effect has struck.
  Routine CoActivateTrap();
  bool HasLitCards() const { return trapType == TrapType::Light && !cardsAlarmedByThisTrap.empty(); }
  // Undoes the effect, except for a noise's turns: those are recorded on the lookers.
  void DeactivateTrap();
  // The move is made: the effect stays.
  void Forget();
  std::vector<NewLookingDir> GetNewLookingDirsForCard(const Card& cardToCheck) const;

 private:
  void RaiseNeighbours();
  void LightNeighbours();
  void TurnLookers();

  void Mark(Card& target);
  // Answers whether that changed anything.
  bool SetMark(Card& target, bool marked);
  void ShowSprung(bool sprung);
  Routine CoDisplayDebris();
  Routine CoDisplayFlys() { return CoDisplayEffect("FlyParticle", 0.3f, card, -50); }
  Routine CoDisplayAlert(Ref<Card> cardToAlert) { return CoDisplayEffect("AlertParticle", 0.3f, cardToAlert, 0); }
  Routine CoDisplayFireTrap() { return CoDisplayEffect("FireTrapParticle", 0.35f, card, 60); }
  Routine CoDisplayLittleFire(Ref<Card> over) { return CoDisplayEffect("LittleFireParticle", 0.35f, over, 0); }
  Routine CoDisplayEffect(std::string effect, float delay, Ref<Card> over, float rise);
  Routine CoPlayTrapSound();

  // The cards that had no mark of this kind of trap before this one sprang.
  std::vector<int> marked_;
};

}  // namespace bw
