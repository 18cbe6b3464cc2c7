/*
 * Decides which card of the board an equipment card may be played on, and holds the fixed rule of
 * each equipment type. IsLegalTarget first splits on the rule's contest: without one only the
 * thief qualifies, otherwise values are compared and Suits adds the condition of the single type.
 */
#include "game/abilities/ability_rules.h"

#include <array>

#include "game/heist/cards/card.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// In the order of the card types.
constexpr std::array<AbilityRule, 13> kRules = {{
    {Contest::WaterArrow, "", 0.3f},
    {Contest::Quick, "CardEffectRopeArrow", 1.6f},
    {Contest::Quick, "CardEffectNoiseArrow", 0.3f},
    {Contest::None, "CardEffectCloak"},
    {Contest::Fading, "CardEffectBlackJack", 0.5f},
    {Contest::None, "CardEffectBoots"},
    {Contest::Fading, "CardEffectBlindingPowder", 0.5f},
    {Contest::Fading, "CardEffectNumbing", 0.5f},
    {Contest::Fading, "CardEffectRagePoison", 0.5f},
    {Contest::None, "CardEffectFocusPotion"},
    {Contest::Fading, "CardEffectGlove", 0.5f},
    {Contest::Fading, "CardEffectGuildSymbol", 0.5f},
    {Contest::None, ""},
}};

bool Suits(CardType ability, const Card& target) {
  using enum CardType;
  const CardState& state = *target.cardState;
  switch (ability) {
    case WaterArrow: return target.IsLitLightSource();
    case RopeArrow: return !target.Is(Exit) || CurrentGameMode() != GameMode::Tutorial;
    case BlindingPowder: return state.canLook;
    case NumbingPoison: return state.currentValue > 0;
    case RagePoison: return !target.Is(Hide) && !target.Is(Exit);
    case ClimbingGloves: return !state.hasClimbingGloves;
    case GuildSymbol: return state.isHumanoid;
    default: return true;
  }
}

}  // namespace

const AbilityRule& RuleOf(CardType ability) {
  // WaterArrow has index 0 and the others follow by their distance from it. A type outside the
  // thirteen makes at() throw.
  return kRules.at(static_cast<int>(ability) - static_cast<int>(CardType::WaterArrow));
}

bool IsLegalTarget(const Card& abilityCard, const Card& target) {
  // Must come before RuleOf, which throws for types outside its table.
  if (abilityCard.cardClass != CardClass::Ability) return false;
  if (RuleOf(abilityCard.cardType).contest == Contest::None) return target.IsThief();
  // A tie is enough: a card of 3 may go on a 3 or a 2, but not on a 4.
  return !target.IsThief() && !target.cardState->isSelected &&
         target.cardState->currentValue <= abilityCard.cardState->currentValue && Suits(abilityCard.cardType, target);
}

}  // namespace bw
