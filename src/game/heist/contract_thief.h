#pragma once

namespace bw {

// The thieves of the contracts, each named for the one rule that it bends. The number is the thief's ID.
enum class ContractThief {
  None,
  // Takes no card back off the path.
  NoTakeBacks,
  // Starts with 100 stealth and never gains any.
  FixedStealth,
  // Pickpockets dogs and owls instead of people.
  RobsAnimals,
  // Chests start at 20 and shrink.
  ShrinkingChests,
  // One card of the loadout fills all three slots.
  TripleEquipment,
  // Near cards raise the multiplier, far ones do not.
  InvertedMultiplier,
  // Loot counts double below 2 stealth.
  DoubleGold,
  // Equipment gains 1 with every cleared room.
  GrowingEquipment,
  // Plays without a deck: the exit and the chest come with the first deal.
  NoDeck,
  // Gold and stealth rise and fall together.
  GoldIsStealth,
};

// The thief of the contract being played; None in every other game mode, and when the contract slot is damaged.
ContractThief ActiveContractThief();
inline bool IsPlaying(ContractThief thief) { return ActiveContractThief() == thief; }
inline int ThiefID(ContractThief thief) { return static_cast<int>(thief); }

}  // namespace bw
