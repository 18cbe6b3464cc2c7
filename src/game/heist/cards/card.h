#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/cards/card_type.h"
#include "game/heist/grid.h"
#include "game/presentation/cardview/icard_ui.h"

namespace bw {

class CardIlluminationController;
class CardPlayerUI;
class CardUI;
class CardValueController;
class CardView;
class CardVisibilityController;

// Makes a pooled object one card of the game, from Create until it goes back to its pool.
class Card : public Component {
 public:
  using CardType = bw::CardType;
  using CardClass = bw::CardClass;

  CardType cardType = CardType::Player;
  CardClass cardClass = CardClass::Player;
  int x = 0;
  int y = 0;
  bool hasAnimation = false;
  bool hasStaticCardImage = false;

  // Siblings, found when the object is created. Of the two views the thief has the second, every other card the first.
  Ref<CardState> cardState;
  Ref<CardIlluminationController> illuminationController;
  Ref<CardVisibilityController> visibilityController;
  Ref<CardValueController> valueController;
  Ref<CardUI> cardUI;
  Ref<CardPlayerUI> cardPlayerUI;

  // A text that names no type gives Player.
  static CardType GetCardTypeFromString(std::string_view type) {
    return ParseCardType(type).value_or(CardType::Player);
  }
  static CardClass GetCardClassFromType(CardType type) { return ClassOf(type); }

  // Gives the card its behaviours, art and rule state. Place a board card first: its cell decides where it looks.
  void Create(CardType type, int startValue = 0);

  Cell cell() const { return {x, y}; }
  Vec3 position() const { return gameObject().position(); }
  int ID() const { return cardState->ID; }
  bool Is(CardType type) const { return cardType == type; }
  bool IsThief() const { return Is(CardType::Player); }
  bool IsLitLightSource() const { return cardState->canIlluminate && cardState->isIlluminated; }
  // Stepping on it ends the heist; a gloved exit is climbed over instead.
  bool IsOpenExit() const { return Is(CardType::Exit) && !cardState->hasClimbingGloves; }
  // A skill or equipment card is worth nothing while it is lit.
  bool IsSpoiltByLight() const { return cardClass == CardClass::Skill || cardClass == CardClass::Ability; }
  // What its value is multiplied by when the path's multiplier is this: chests, traps and gloved cards count once.
  int MultiplierOnPath(int multiplier) const {
    return Is(CardType::Chest) || cardState->isTrap || cardState->hasClimbingGloves ? 1 : multiplier;
  }
  // Whether it lies in one of the equipment slots.
  bool IsInSlot() const;

  void UpdateIllumination();
  void UpdateCardState() { cardState->UpdateCardState(); }

  CardView& view() const;
  void MoveCardToLayer(int layer);
  // Draws it above everything raised so far.
  void MoveToFront();
  void ToggleHighlight(bool active);
  void ResetHighlight();
  void TogglePreviewHighlight(bool active, PreviewColor colorType);
  void UpdateCardUI();
  void SetupCardUI();
  void UpdateCardLookingUI();
  // Shows an animation in the card's present light; the state stack is left alone.
  void PlayAnimation(CardAnimationType type, bool delayed = false);
  // Shows a state on top of the present one, and takes it off again.
  void PushAnimation(CardAnimationType type, bool delayed);
  void PopAnimation();
  // The landing at the end of a flight that starts now.
  void Bounce();
  // Floats a label over the card, `rise` above its centre.
  void ShowFloater(const std::string& text, float rise = 0);

 private:
  void Awake() override;
  void OnDespawned() override;
  void SetupCard();
};

// Gives a card template the components that the rules need, and the tag "card". The view is the template's own.
void AddCardRules(GameObject& root);

// The card on that object, or null.
Card* CardOn(const GameObject* object);

}  // namespace bw
