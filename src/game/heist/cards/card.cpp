/*
 * Turns a pooled object into one particular card, strips it again, and passes the rules' display
 * requests on to whichever view the object carries. Awake looks up the sibling components; Create
 * then fixes type and class, adds the behaviours and art of that type, and only after that lets
 * CardState set itself up, because CardState calls those behaviours. OnDespawned removes the
 * behaviours so that the next Create starts from a bare object. Highlights and animations run as
 * routines started on the card, and animations take the light from CardState at the moment of the
 * call.
 */
#include "game/heist/cards/card.h"

#include "game/behaviours/alert_behavior.h"
#include "game/behaviours/card_illumination_controller.h"
#include "game/behaviours/chest_behavior.h"
#include "game/behaviours/dog_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/illumination_behavior.h"
#include "game/behaviours/trap_behavior.h"
#include "game/behaviours/turning_behavior.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/game_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_art.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/hud/floater_manager.h"

namespace bw {
namespace {

using Sight = LookingBehavior::LookingType;
using Turning = TurningBehavior::TurningType;
using Alarm = AlertBehavior::AlertBehaviorType;
using Trap = TrapBehavior::TrapType;

void AddLooker(GameObject& object, Sight sight, Turning turning, Alarm alarm) {
  object.Add<LookingBehavior>(sight);
  object.Add<TurningBehavior>(turning);
  object.Add<AlertBehavior>(alarm);
  object.Add<FollowBehavior>();
}

// Must agree with CardState::SetTypeFlags: for a type flagged canLook, isDoor, isTrap or
// canIlluminate the matching behaviour is fetched and used without a null test. Types that have no
// case, such as Hallway and Treasure, get none.
void AddBehaviours(GameObject& object, CardType type) {
  switch (type) {
    case CardType::Guard:
    case CardType::Overseer: AddLooker(object, Sight::Guard, Turning::Guard, Alarm::Guard); break;
    // A Warden watches like a Guard and carries a light as well, so it is the one type with both
    // sight and an IlluminationBehavior.
    case CardType::Warden:
      AddLooker(object, Sight::Guard, Turning::Guard, Alarm::Guard);
      object.Add<IlluminationBehavior>();
      break;
    case CardType::Dog:
      AddLooker(object, Sight::Guard, Turning::Dog, Alarm::Dog);
      object.Add<DogBehavior>();
      break;
    case CardType::Owl: AddLooker(object, Sight::Owl, Turning::Owl, Alarm::Owl); break;
    case CardType::Torch: object.Add<IlluminationBehavior>(); break;
    case CardType::Door:
    case CardType::Exit: object.Add<DoorBehavior>(); break;
    case CardType::Chest: object.Add<ChestBehavior>(); break;
    case CardType::AlarmTrap: object.Add<TrapBehavior>(Trap::Alarm); break;
    case CardType::LightTrap: object.Add<TrapBehavior>(Trap::Light); break;
    case CardType::NoiseTrap: object.Add<TrapBehavior>(Trap::Noise); break;
    default: break;
  }
}

template <class... Behaviours>
void RemoveAll(GameObject& object) {
  (object.Remove<Behaviours>(), ...);
}

}  // namespace

void AddCardRules(GameObject& root) {
  root.tag = "card";
  root.Add<Card>();
  root.Add<CardState>();
  root.Add<CardValueController>();
  root.Add<CardVisibilityController>();
  root.Add<CardIlluminationController>();
}

Card* CardOn(const GameObject* object) { return object ? object->Get<Card>() : nullptr; }

// An object may lack one of the two views; its pointer then stays null, and view() chooses by
// that.
void Card::Awake() {
  cardState = Get<CardState>();
  illuminationController = Get<CardIlluminationController>();
  visibilityController = Get<CardVisibilityController>();
  valueController = Get<CardValueController>();
  cardUI = Get<CardUI>();
  cardPlayerUI = Get<CardPlayerUI>();
}

void Card::OnDespawned() {
  hasAnimation = false;
  // Names each behaviour that AddBehaviours can add. One left out here would still sit on the
  // object when the pool hands it out as another type.
  RemoveAll<LookingBehavior, TurningBehavior, AlertBehavior, FollowBehavior, DogBehavior, IlluminationBehavior,
            DoorBehavior, ChestBehavior, TrapBehavior>(gameObject());
}

// Type and class come first, since the behaviours, the art and the flags in CardState are all
// chosen by them.
void Card::Create(CardType type, int startValue) {
  cardType = type;
  cardClass = GetCardClassFromType(type);
  // At the guild master a card is only a picture, without rule state.
  if (auto* exhibit = Get<GuildMasterCard>()) return exhibit->Setup(startValue);
  // Has to run before cardState->Setup, which calls Setup on the looking, door, chest or trap
  // behaviour that is added here.
  SetupCard();
  // Stored before Setup, which copies it into currentValue: a start value of 3 gives a card whose
  // base and current value are both 3.
  cardState->value = startValue;
  cardState->Setup();
}

void Card::SetupCard() {
  AddBehaviours(gameObject(), cardType);
  AttachCardArt(*this);
}

// Looks at the direct parent only. A card without a parent is in no slot.
bool Card::IsInSlot() const {
  const GameObject* parent = gameObject().parent();
  return parent && parent->tag == "slot";
}

// Does nothing for a card without a light source, so it may be called on any type.
void Card::UpdateIllumination() {
  if (auto* source = Get<IlluminationBehavior>()) source->Illuminate();
}

// Falls back on the second view without testing it, so an object that has neither must not get
// here.
CardView& Card::view() const {
  if (cardUI) return *cardUI;
  return *cardPlayerUI;
}

void Card::MoveCardToLayer(int layer) { view().MoveCardToLayer(layer); }

void Card::MoveToFront() { MoveCardToLayer(NextBand()); }

void Card::ToggleHighlight(bool active) { StartRoutine(view().CoToggleHighlight(active)); }

void Card::ResetHighlight() { view().ResetHighlight(); }

void Card::TogglePreviewHighlight(bool active, PreviewColor colorType) {
  view().TogglePreviewHighlight(active, colorType);
}

void Card::UpdateCardUI() { view().UpdateCardVisuals(); }

void Card::SetupCardUI() { view().Setup(); }

// Goes straight to cardUI instead of through view(), so the card must have that view. CardState
// calls it for lookers only.
void Card::UpdateCardLookingUI() { cardUI->UpdateCardLookingUI(); }

void Card::PlayAnimation(CardAnimationType type, bool delayed) {
  StartRoutine(view().cardAnimationController->CoPlayAnimation(type, cardState->isIlluminated, delayed));
}

void Card::PushAnimation(CardAnimationType type, bool delayed) {
  cardState->cardAnimationState.push_back(type);
  PlayAnimation(type, delayed);
}

// Leaves cardAnimationState alone here and only starts the controller's restore routine, in the
// card's present light.
void Card::PopAnimation() {
  StartRoutine(view().cardAnimationController->CoRestoreAnimation(cardState->isIlluminated, false));
}

void Card::Bounce() { StartRoutine(CardUIUtility::CoDealCard(this)); }

void Card::ShowFloater(const std::string& text, float rise) {
  Table().floaterManager->AddFloater(text, NamedColor::Purple, NamedColor::Black, position() + Vec3{0, rise, 0},
                                     cardState->ID);
}

}  // namespace bw
