#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/presentation/cardview/card_animation_controller.h"

namespace bw {

class Card;
using CardAnimationType = CardAnimationController::CardAnimationType;

// Everything that the rules know of one card, with the values that a card fresh from its pool has.
struct CardStateData {
  int ID = 0;

  // Relations, by card ID. They last until the next ClearCardState.
  std::vector<int> illuminatedByCards;
  std::vector<int> illuminatingCards;
  std::vector<int> lookedAtByCards;
  std::vector<int> lookingAtCards;
  // The view shows the last.
  std::vector<CardAnimationType> cardAnimationState;

  // Without light and sight.
  int value = 0;
  // The value in force.
  int currentValue = 0;
  // What the card brings into the path.
  int selectedValue = 0;
  int previewValue = 0;
  // What a chest's gold is multiplied by.
  int currentCardMultiplier = 0;
  int ragePoisonValue = 0;
  int amountOfLookingDirs = 1;

  // Fixed by the card's type.
  bool canLook = false;
  bool canSeeInDark = false;
  bool canIlluminate = false;
  bool isDeadly = false;
  bool canPickpocket = false;
  bool isEnemy = false;
  bool isHumanoid = false;
  bool isAnimal = false;
  bool isDoor = false;
  bool hasLock = false;
  bool isTrap = false;
  bool canFollow = false;
  bool isDealedAfterExit = false;

  // Light and sight.
  bool isIlluminated = false;
  bool isVisible = false;
  bool isDisabled = false;
  bool isPickpocketable = true;

  // Its part in the path. The thief counts as selected while there is one.
  bool isSelected = false;
  bool isFreeSneak = false;
  bool isShadowStepped = false;
  bool wasShadowStepped = false;
  bool canPickup = false;
  bool isPicklocked = false;
  bool isCardThatCaughtThePlayer = false;
  bool hasDoubleGoldValue = false;
  bool tookSilentStep = false;

  // What other cards did to it.
  bool isBuffedByDog = false;
  bool hasAlarmedFromFrontApproach = false;
  bool isAlarmTrapped = false;
  bool isLightTrapped = false;
  bool isNoiseTrapped = false;
  bool shouldFollow = false;

  // What equipment did to it.
  bool exstinctByWaterArrow = false;
  bool turnedByNoiseArrow = false;
  bool hasClimbingGloves = false;
  bool silentBootsActive = false;
  int amountOfSilentSteps = 0;
  int currentSilentSteps = 0;

  // How it is shown.
  bool isHighlighted = false;
  bool isPreviewHighlighted = false;
  bool isSelectionHighlighted = false;
  bool isFreeSneakPickpocketHighlighted = false;
  bool isFlipping = false;

  bool CanBeRobbed() const { return canPickpocket && isPickpocketable; }
  // A looker on the path is out of the game for as long as it lies there.
  bool IsWatching() const { return canLook && !isSelected; }
  bool IsWatchingHuman() const { return IsWatching() && isHumanoid; }
  // The thief passes it without taking it.
  bool IsPassedOver() const { return hasClimbingGloves || isShadowStepped; }
};

// A card's rule state, and the rules that set it up, bring it up to date and clear it.
class CardState : public Component, public CardStateData {
 public:
  Ref<Card> card;

  void Setup();
  // This card's share of the board's re-evaluation.
  void UpdateCardState();
  void UpdateIllumination();
  // Shows or hides the marker that says that taking this card raises the multiplier.
  void CheckIfCardIncreasesPathValue();
  // Decides, for the card that has just joined the path, whether it was approached from behind.
  void CheckFreeSneak();
  // The same for a step from that card, but blindness does not count.
  void CheckFreeSneak(const Card& lastSelectedCard);
  // Forgets what lasts for one move or one ability only.
  void ClearCardState();

 private:
  void Awake() override;
  void OnSpawned() override;
  void SetTypeFlags();
  void ForgetReactions();
  void ClearTrapMarks();
};

}  // namespace bw
