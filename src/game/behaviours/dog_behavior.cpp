/*
 * Gives watching humans beside a dog a single raise in value and takes it back when no dog holds
 * them. Each dog lists the ids that it holds, while isBuffedByDog on the human says whether the
 * raise is in force. A human may be in several lists, so the lists decide when the flag may fall.
 */
#include "game/behaviours/dog_behavior.h"

#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_value_controller.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {
namespace {

void SetBuffed(Card& guard, bool buffed) {
  // Keeps the raise single: a second dog finds the flag set and leaves the value alone.
  if (guard.cardState->isBuffedByDog == buffed) return;
  guard.valueController->UpdateCardValue(CardValueController::ValueUpdateType::alert, buffed);
  guard.cardState->isBuffedByDog = buffed;
  guard.cardUI->ToggleStateIcon(CardUI::StateIcons::buffedByDog, buffed);
}

bool CheckIfBuffedByAnotherDog(const Card& guard) {
  return std::ranges::any_of(Table().cards.ByColumn(), [&guard](const Card* card) {
    const auto* dog = card->Get<DogBehavior>();
    return dog && HasID(dog->guardsBuffedByThisCard, guard.ID());
  });
}

}  // namespace

std::vector<Ref<Card>> DogBehavior::GetCardsToBuff() const {
  std::vector<Ref<Card>> guards = Table().cards.Beside(card->cell());
  std::erase_if(guards, [](const Card* other) { return !other->cardState->IsWatchingHuman(); });
  return guards;
}

void DogBehavior::BuffGuards() {
  for (Card* guard : GetCardsToBuff()) {
    AddID(guardsBuffedByThisCard, guard->ID());
    SetBuffed(*guard, true);
  }
}

void DogBehavior::DebuffGuards() {
  for (Card* guard : CardsWithIDs(guardsBuffedByThisCard)) {
    if (!guard->cardState->isSelected) Release(*guard);
  }
}

void DogBehavior::UpdateBuffedGuardList() {
  std::erase_if(guardsBuffedByThisCard, [](int id) { return !Table().cardIDManager->GetCardByID(id); });
  for (Card* guard : CardsWithIDs(guardsBuffedByThisCard)) {
    if (!CheckIfNextToDog(*guard)) Release(*guard);
  }
}

void DogBehavior::Release(Card& guard) {
  // The id must go first, or the search for another dog would find this one and the raise would
  // stay. With two dogs beside a human, the first release changes only the list and the second
  // lowers the value.
  std::erase(guardsBuffedByThisCard, guard.ID());
  DropUnheldBuff(guard);
}

void DogBehavior::DropUnheldBuff(Card& guard) {
  if (guard.cardState->isBuffedByDog && !CheckIfBuffedByAnotherDog(guard)) SetBuffed(guard, false);
}

}  // namespace bw
