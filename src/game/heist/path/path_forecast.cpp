/*
 * Plays the path through card by card on a running total of stealth and gold, marking card states
 * on the way. Within a card the stealth is settled before loot and capture are judged, so the
 * order of the steps in Cross matters. Under GoldIsStealth each change to one total is mirrored in
 * the other.
 */
#include "game/heist/path/path_forecast.h"

#include "game/heist/contract_thief.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_ui.h"

namespace bw {
namespace {

constexpr int kDoubleGoldBelowStealth = 2;

class Walk {
 public:
  PathForecast result{.stealth = Table().stealth};

  void Cross(Card& card) {
    CardState& state = *card.cardState;
    const bool givesStealth = card.Is(CardType::Sneak) || card.Is(CardType::Traitor);
    if (CostsStealth(card)) AddStealth(-state.selectedValue);
    if (givesStealth && !result.isCaught && thief_ != ContractThief::FixedStealth) AddStealth(state.selectedValue);
    if (card.Is(CardType::Treasure)) Loot(state);
    if (state.canPickup) AddGold(state.currentValue * state.currentCardMultiplier);
    // The traitor takes no more than the thief would hold by then: with 3 gold on the table, 2
    // from the path and a price of 8 it takes 5. A debt costs nothing more.
    if (card.Is(CardType::Traitor)) AddGold(-std::max(std::min(state.selectedValue, Table().gold + result.gold), 0));
    if (state.CanBeRobbed() && !state.isShadowStepped) {
      card.cardUI->AddStateIcon(CardUI::StateIcons::pickpocket);
      Loot(state);
    }
    // Stealth of exactly 0 still passes: 3 against a value of 3 is enough, while 3 against 5
    // leaves -2 and a deadly card catches.
    if (result.stealth < 0 && state.isDeadly && !state.isFreeSneak && !state.isShadowStepped &&
        state.selectedValue != 0) {
      result.isCaught = state.isCardThatCaughtThePlayer = true;
    }
  }

 private:
  void AddStealth(int amount) {
    result.stealth += amount;
    if (thief_ == ContractThief::GoldIsStealth) result.gold += amount;
  }

  void AddGold(int amount) {
    result.gold += amount;
    if (thief_ == ContractThief::GoldIsStealth) result.stealth += amount;
  }

  void Loot(CardState& state) {
    // At stealth 1 a value of 4 pays 8, at stealth 2 it pays 4.
    state.hasDoubleGoldValue = thief_ == ContractThief::DoubleGold && result.stealth < kDoubleGoldBelowStealth;
    AddGold(state.selectedValue * (state.hasDoubleGoldValue ? 2 : 1));
  }

  const ContractThief thief_ = ActiveContractThief();
};

}  // namespace

bool CostsStealth(const Card& card) {
  const CardState& state = *card.cardState;
  return state.isEnemy && !state.isTrap && !card.Is(CardType::Exit) && !state.isFreeSneak;
}

PathForecast ForecastPath() {
  Walk walk;
  for (Card* card : Table().selectedCards) {
    if (!card->cardState->hasClimbingGloves) walk.Cross(*card);
  }
  return walk.result;
}

}  // namespace bw
