#pragma once

#include <vector>

#include "game/heist/cards/card_component.h"

namespace bw {

// A looker's alarm. A guard that catches a card stirring grows stronger; a dog or an owl calls the humans instead.
// Every raise is recorded under the card that caused it, and stays once the move is made.
class AlertBehavior : public CardComponent {
 public:
  enum class AlertBehaviorType { Guard, Dog, Owl };

  explicit AlertBehavior(AlertBehaviorType type) : alertBehaviorType(type) {}

  AlertBehaviorType alertBehaviorType;
  std::vector<int> alertValueRaisedByCard;

  void Alert(const Card& selectedCard, bool delayed);
  // The thief has walked straight into this looker's gaze.
  void AlertFromIlluminatedFrontApproach();
  // Undoes what this card raised here, if anything.
  void RemoveAlertFromCard(const Card& selectedCard);
  // Forgets the cards that have left the board.
  void UpdateAlertList();

 private:
  void Raise(const Card& cause);
  void CallHumans(const Card& cause, float labelRise);
};

}  // namespace bw
