/*
 * Ties card types to their names and classes. Both rest on the order of CardType: the enum's
 * number is the index into the name table, and ClassOf compares positions.
 */
#include "game/heist/cards/card_type.h"

#include <algorithm>
#include <array>

namespace bw {
namespace {

// Must follow the order of CardType. One name too many does not compile, but one too few leaves an
// empty name at the end.
constexpr std::array<std::string_view, kCardTypeCount> kNames = {
    "Player",         "Magpie",        "Crow",       "Nightingale", "Sparrow",        "Hallway",     "Torch",
    "Guard",          "Dog",           "Sneak",      "Hide",        "Treasure",       "Traitor",     "Door",
    "Warden",         "Owl",           "Overseer",   "Chest",       "Exit",           "AlarmTrap",   "LightTrap",
    "NoiseTrap",      "WaterArrow",    "RopeArrow",  "NoiseArrow",  "Cloak",          "BlackJack",   "Boots",
    "BlindingPowder", "NumbingPoison", "RagePoison", "FocusPotion", "ClimbingGloves", "GuildSymbol", "ShadowOil"};

}  // namespace

std::string_view Name(CardType type) { return kNames[static_cast<size_t>(type)]; }

std::optional<CardType> ParseCardType(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<CardType>(found - kNames.begin());
}

CardClass ClassOf(CardType type) {
  if (type < CardType::Hallway) return CardClass::Player;
  // Relies on the equipment closing the enum: a type added after WaterArrow becomes an Ability.
  if (type >= CardType::WaterArrow) return CardClass::Ability;
  if (type == CardType::Sneak || type == CardType::Hide) return CardClass::Skill;
  // Enemy takes whatever is left, so a Hallway, a Torch, a Door and a Chest also gain value from
  // light and sight.
  return type == CardType::Treasure ? CardClass::Treasure : CardClass::Enemy;
}

}  // namespace bw
