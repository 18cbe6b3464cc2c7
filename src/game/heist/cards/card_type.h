#pragma once

#include <optional>
#include <string_view>

namespace bw {

// Every kind of card. Saves, sprites, sounds and terms all use a type by its name.
enum class CardType {
  Player,
  Magpie,
  Crow,
  Nightingale,
  Sparrow,
  Hallway,
  Torch,
  Guard,
  Dog,
  Sneak,
  Hide,
  Treasure,
  Traitor,
  Door,
  Warden,
  Owl,
  Overseer,
  Chest,
  Exit,
  AlarmTrap,
  LightTrap,
  NoiseTrap,
  WaterArrow,
  RopeArrow,
  NoiseArrow,
  Cloak,
  BlackJack,
  Boots,
  BlindingPowder,
  NumbingPoison,
  RagePoison,
  FocusPotion,
  ClimbingGloves,
  GuildSymbol,
  ShadowOil,
};

inline constexpr int kCardTypeCount = static_cast<int>(CardType::ShadowOil) + 1;

// The group of types whose values and colours follow the same rules.
enum class CardClass { Player, Lightsource, Enemy, Skill, Treasure, Informant, Ability, Hide, Trap };

std::string_view Name(CardType type);
std::optional<CardType> ParseCardType(std::string_view name);
CardClass ClassOf(CardType type);

constexpr bool IsLooker(CardType type) {
  using enum CardType;
  return type == Guard || type == Dog || type == Warden || type == Owl || type == Overseer;
}
constexpr bool IsTrap(CardType type) { return type >= CardType::AlarmTrap && type <= CardType::NoiseTrap; }

}  // namespace bw
