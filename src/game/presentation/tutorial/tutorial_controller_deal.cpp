// The lessons draw from no deck: every card is fixed.
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/assets.h"
#include "engine/ui/button.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"

namespace bw {
namespace {

void Deal(Card& card, float seconds) {
  Table().FlyIn(card, seconds);
  Table().ToggleTableLight(card, true);
}

}  // namespace

// GetCardsForTutorial reads this list, so it has no boards to give until Start has run.
void TutorialController::Start() { tutorialList_ = FromJson<TutorialList>(ReadAsset("data/tutorial.json")).value(); }

std::vector<CardString> TutorialController::GetCardsForTutorial(int ID) const {
  std::vector<CardString> cards;
  // `ID` is a position in the list. One outside it throws.
  for (const Tutorialcard& card : tutorialList_.tutorial.at(ID).tutorialcards)
    cards.push_back({card.amount, card.type});
  return cards;
}

Routine TutorialController::CoDealTutorialCards(std::vector<CardString> cardsToDeal) {
  Table().uiController->pauseButton->SetInteractable(false);
  std::vector<Ref<Card>> dealt;
  for (const Cell cell : Table().cards.FreeCells()) {
    // The count of cards readied so far is also the index of the next one, which pairs the first
    // card with the first free cell. With nine free cells and five cards, the last four cells stay
    // empty and log a line each; cards beyond the free cells are left out.
    if (dealt.size() < cardsToDeal.size()) {
      dealt.emplace_back(Table().ReadyCard(cardsToDeal[dealt.size()], cell));
    } else {
      Log(fmt::format("cardsToDeal is empty: {}", tutorialStep));
    }
  }
  co_await Seconds{0.1f};
  for (const Ref<Card>& card : dealt) {
    Deal(*card, 0.35f);
    // Shorter than the flight of 0.35 seconds, so each card sets off before the last has landed.
    // Nine cards hold the pause button for 0.1 + 9 * 0.22 + 1 = 3.08 seconds.
    co_await Seconds{0.22f};
  }
  co_await Seconds{1};
  Table().uiController->pauseButton->SetInteractable(true);
}

void TutorialController::DealCardAtPosition(CardType type, int value, Cell cell) {
  Card& card = Table().ReadyCard({value, type}, cell);
  if (card.IsThief()) {
    // The table has to know its thief before the card flies in.
    Table().cardPlayer = card;
    card.cardPlayerUI->UpdatePlayerUI(0);
  }
  Deal(card, 0.3f);
}

void TutorialController::DealEquipmentToSlot(CardType type, int value) {
  Card& card = Table().SpawnCard(type);
  card.view().HideCard();
  card.Create(type, value);
  // This card goes to the inventory and takes no cell, so it does without Deal's flight and light.
  StartRoutine(Table().inventoryController->CoAddCardToInventoryArm(card));
}

}  // namespace bw
