/*
 * Keeps a card's rule state in step with its type and with the board around it. OnSpawned resets
 * the data, Setup derives the rest once Card::Create has set type and start value, UpdateCardState
 * works out light, sight and alerts anew, and ClearCardState drops what must not outlast a move.
 * The type flags steer these steps: they decide which behaviours are fetched, and these are then
 * used without a null test.
 */
#include "game/heist/cards/card_state.h"

#include <fmt/format.h>

#include "game/behaviours/alert_behavior.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/chest_behavior.h"
#include "game/behaviours/dog_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/illumination_behavior.h"
#include "game/behaviours/trap_behavior.h"
#include "game/behaviours/turning_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {

void CardState::Awake() { card = Get<Card>(); }

void CardState::OnSpawned() {
  // Assigns only the data part, so each rule value returns to its default while the reference to
  // the card survives.
  static_cast<CardStateData&>(*this) = {};
  card->ResetHighlight();
}

void CardState::Setup() {
  ID = Table().cardIDManager->GetNewCardID();
  gameObject().name = fmt::format("{} / {}", Name(card->cardType), ID);
  currentValue = value;
  SetTypeFlags();
  isDealedAfterExit = Table().deckCreator->CheckIfDeckIsEmpty();
  card->SetupCardUI();

  // The count has to be in place before the looking behaviour is set up in the next step; other
  // types keep the default of 1.
  if (card->Is(CardType::Overseer)) amountOfLookingDirs = 2;
  if (canLook) Get<LookingBehavior>()->Setup();
  if (isDoor) Get<DoorBehavior>()->Setup();
  if (card->Is(CardType::Chest)) Get<ChestBehavior>()->Setup();
  if (isTrap) Get<TrapBehavior>()->Setup();
}

void CardState::SetTypeFlags() {
  using enum CardType;
  const CardType type = card->cardType;
  // The Enemy class also holds the Traitor, who therefore has to be taken out by type.
  isEnemy = card->cardClass == CardClass::Enemy && type != Traitor;
  isHumanoid = type == Guard || type == Warden || type == Overseer;
  isAnimal = type == Dog || type == Owl;
  canLook = isDeadly = canFollow = IsLooker(type);
  canPickpocket = IsPlaying(ContractThief::RobsAnimals) ? isAnimal : isHumanoid;
  canSeeInDark = type == Owl;
  // Sets the light directly, without the value controller, so being lit from the start adds
  // nothing: a Warden dealt at 3 has a currentValue of 3, not 4.
  canIlluminate = isIlluminated = type == Torch || type == Warden;
  isDoor = hasLock = type == Door || type == Exit;
  isTrap = IsTrap(type);
}

void CardState::UpdateCardState() {
  DogBehavior* dog = Get<DogBehavior>();
  if (card->IsThief()) card->view().SwitchOffCardLights();
  if (dog) dog->BuffGuards();
  UpdateIllumination();
  if (canLook) {
    Get<LookingBehavior>()->UpdateLooking();
    card->UpdateCardLookingUI();
  }
  card->illuminationController->UpdateIllumination();
  // Comes after the light is settled, because whether a card is seen depends on isIlluminated as
  // well as on its watchers.
  card->visibilityController->UpdateVisibility();
  if (dog) dog->UpdateBuffedGuardList();
  if (canLook) Get<AlertBehavior>()->UpdateAlertList();
  UpdateLockState(*card);
  // The marker is drawn through cardUI, which the thief does not have, so the thief must be left
  // out.
  if (!card->IsThief() && !card->Is(CardType::Exit)) CheckIfCardIncreasesPathValue();
}

void CardState::UpdateIllumination() {
  if (canIlluminate) Get<IlluminationBehavior>()->UpdateIllumination();
}

void CardState::CheckIfCardIncreasesPathValue() { card->cardUI->TogglePathIcon(Table().RaisesMultiplier(*card)); }

void CardState::CheckFreeSneak() {
  CheckFreeSneak(Table().BeforePathEnd());
  // Has to follow the other overload, which starts by setting isFreeSneak to false. A looker with
  // no direction left is a free sneak from any side.
  if (canLook && Get<LookingBehavior>()->currentLookingDirs.empty()) isFreeSneak = true;
}

// Light alone ends pickpocketing, but a looker that faces away from the step's origin gets it
// back, even when lit. A free sneak needs the stricter second test too. An unlit card that fails
// the first test keeps its former isPickpocketable.
void CardState::CheckFreeSneak(const Card& lastSelectedCard) {
  isFreeSneak = false;
  if (isIlluminated) isPickpocketable = false;
  const auto* sight = Get<LookingBehavior>();
  if (!sight || !sight->LooksAwayFrom(lastSelectedCard.cell())) return;
  isPickpocketable = true;
  isFreeSneak = sight->MissesApproachFrom(lastSelectedCard.cell());
}

void CardState::ClearCardState() {
  illuminatedByCards.clear();
  illuminatingCards.clear();
  lookedAtByCards.clear();
  lookingAtCards.clear();
  cardAnimationState.clear();
  isSelected = isDisabled = isPreviewHighlighted = isSelectionHighlighted = false;
  isShadowStepped = wasShadowStepped = canPickup = tookSilentStep = false;

  if (!card->IsThief()) {
    // Refills the stack just emptied, so that the view has a state to show even when no animation
    // is started below. The thief's stack stays empty.
    cardAnimationState.push_back(CardAnimationType::idle);
    // A figure that already stands idle breathes on rather than starting over.
    const bool isIdle = card->view().cardAnimationController->Shows(CardAnimationType::idle, isIlluminated);
    if (!card->Is(CardType::Torch) && !isIdle) card->PlayAnimation(CardAnimationType::idle);
  }
  if (canLook) ForgetReactions();
  if (isTrap) Get<TrapBehavior>()->Forget();
  ClearTrapMarks();
}

// Uses three behaviours that only lookers carry, so the caller must test canLook first.
void CardState::ForgetReactions() {
  auto& turning = *Get<TurningBehavior>();
  turning.LookingDirChangedByCards.clear();
  turning.previousLookingDirs.clear();
  Get<AlertBehavior>()->alertValueRaisedByCard.clear();
  Get<FollowBehavior>()->cardToFollowIDs.clear();
  hasAlarmedFromFrontApproach = shouldFollow = false;
  card->UpdateCardLookingUI();
}

void CardState::ClearTrapMarks() {
  using Icon = CardUI::StateIcons;
  // The exchange clears the flag and yields its old value, so an icon is removed once, and a card
  // without marks never touches cardUI, which may be null.
  if (std::exchange(isAlarmTrapped, false)) card->cardUI->RemoveStateIcon(Icon::alarmTrap);
  if (std::exchange(isLightTrapped, false)) card->cardUI->RemoveStateIcon(Icon::lightTrap);
  if (std::exchange(isNoiseTrapped, false)) card->cardUI->RemoveStateIcon(Icon::noiseTrap);
}

}  // namespace bw
