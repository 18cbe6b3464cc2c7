#pragma once

#include <vector>

namespace bw {

// One of the things in a chest.
struct Drop {
  enum class Type { insignia, treasure };

  Type type = Type::treasure;
  // The castle of an insignia.
  int insigniaType = 0;
  // What a stolen good is worth.
  int value = 0;

  bool IsInsignia() const { return type == Type::insignia; }
};

// Decides what a chest holds. It books nothing.
class LootController {
 public:
  // A castle's chest starts with an insignia for as long as anything locked wants one; its rank decides about more.
  static std::vector<Drop> GetLootForChest(int chestType, int chestRank);

  static bool CheckIfCanDropInsigniaOfType(int type);
  // The roll for a second or a third insignia.
  static bool CheckIfCanDropAnotherInsignia(int amountOfSpawnedInsignias, int chestRank);
  static Drop GetDropForChestTypeWithRank(int type, int rank, bool canDropInsigina);
  static constexpr int GetAmountOfItemsToDropForRank(int /*chestRank*/) { return 3; }
};

}  // namespace bw
