#pragma once

#include <string>
#include <vector>

#include "game/heist/deck/deck_creator.h"
#include "game/heist/grid.h"

// A running heist as it is stored. Reading checks all of it, so whatever reads can be laid on the table.
namespace bw {

class RecordIO;

struct GameData {
  int gold = 0;
  int chestScore = 0;
  bool chestCollected = false;
  int currentStealth = 0;
  int stealth = 0;
  int focusPotionValue = 0;
  int turn = 1;

  void Fields(RecordIO& io);
};

struct DeckData : DeckState {
  void Fields(RecordIO& io);
};

struct Slot {
  bool hasCard = false;
  CardType cardType = CardType::Player;
  int value = 0;

  void Fields(RecordIO& io);
};

struct InventoryData {
  std::string equipmentCardsUsedString;
  std::vector<Slot> slot;

  void Fields(RecordIO& io);
};

struct PlayerData {
  Cell cell;
  bool silentBootsActive = false;
  int currentSilentSteps = 0;
  int amountOfSilentSteps = 0;

  void Fields(RecordIO& io);
};

struct CardData {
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
  GameData gameData;
  DeckData deckData;
  InventoryData inventoryData;
  PlayerData playerData;
  // Every board card but the thief.
  std::vector<CardData> cardData;

  void Fields(RecordIO& io);
};

}  // namespace bw
