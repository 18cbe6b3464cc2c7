#pragma once

#include <string>
#include <vector>

#include "game/heist/deck/deck_creator.h"
#include "game/heist/grid.h"

// A running heist as it is stored. Reading checks all of it, so whatever reads can be laid on the table.
namespace bw {

class RecordIO;

struct SavedRun {
  int gold = 0;
  int chestScore = 0;
  bool chestCollected = false;
  int currentStealth = 0;
  int stealth = 0;
  int focusPotionValue = 0;
  int turn = 1;

  void Fields(RecordIO& io);
};

struct SavedDeck : DeckState {
  void Fields(RecordIO& io);
};

struct SavedSlot {
  bool hasCard = false;
  CardType cardType = CardType::Player;
  int value = 0;

  void Fields(RecordIO& io);
};

struct SavedInventory {
  std::string equipmentCardsUsedString;
  std::vector<SavedSlot> slot;

  void Fields(RecordIO& io);
};

struct SavedThief {
  Cell cell;
  bool silentBootsActive = false;
  int currentSilentSteps = 0;
  int amountOfSilentSteps = 0;

  void Fields(RecordIO& io);
};

struct SavedCard {
  CardType cardType = CardType::Hallway;
  Cell cell;
  // Without a dog's strength.
  int value = 0;
  bool canIlluminate = false;
  bool isIlluminated = false;
  bool hasClimbingGloves = false;
  bool turnedByNoiseArrow = false;
  bool exstinctByWaterArrow = false;
  int ragePoisonValue = 0;
  // Only a looker has the next two, only a door the last.
  int amountOfLookingDirs = 0;
  std::vector<LookingDir> currentLookingDirs;
  LookingDir currentLockpickDir = LookingDir::left;

  void Fields(RecordIO& io);
};

struct GameState {
  SavedRun gameData;
  SavedDeck deckData;
  SavedInventory inventoryData;
  SavedThief playerData;
  // Every board card but the thief.
  std::vector<SavedCard> cardData;

  void Fields(RecordIO& io);
};

}  // namespace bw
