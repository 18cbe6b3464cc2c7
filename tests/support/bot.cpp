#include "support/bot.h"

#include <fmt/format.h>

#include "game/abilities/ability_rules.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "support/path_planner.h"

namespace bw {
namespace {

constexpr int kMostTurns = 150;
constexpr size_t kIdeasToTry = 8;
constexpr int kMostRandomTaps = 200;
// How often a board that takes no path is tried with equipment before the bot gives up on it.
constexpr int kEquipmentTries = 12;

bool HasWalkablePath() { return Table().selectedCards.size() >= 2; }

bool PathTakesChest() {
  return std::ranges::any_of(Table().selectedCards, [](const Card* card) { return card->cardState->canPickup; });
}

}  // namespace

Bot::Ending Bot::PlayHeist() {
  player_.AwaitTurn();
  for (int turn = 0; !Table().gameEnd; ++turn) {
    if (turn == kMostTurns || !PlayTurn()) return Ending::GaveUp;
  }
  if (Table().hasWon) return Ending::Won;
  return Table().isDead ? Ending::Caught : Ending::LeftWithoutChest;
}

void Bot::Win(const HeistChoice& choice) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    player_.Enter(choice);
    if (PlayHeist() == Ending::Won) return;
  }
  throw std::runtime_error("the bot cannot win this heist");
}

bool Bot::PlayTurn() {
  if (read_) ReadNewTypes();
  const bool needsRoom = !Table().chestCollected && !Table().inventoryController->CheckIfInventoryHasEmptySlot();
  if (style_ == Style::Random) {
    Fidget();
  } else if (needsRoom) {
    UseEquipment();
  }
  if (Table().gameEnd) return true;
  // Equipment may open a board that takes no path, as a swap with the rope arrow can.
  bool hasPath = LayPath();
  for (int tries = 0; !hasPath && tries < kEquipmentTries && !Table().gameEnd; ++tries) {
    UseEquipment();
    hasPath = Table().gameEnd || LayPath();
  }
  if (!hasPath) return false;
  if (!Table().gameEnd) MoveAndCheck();
  return true;
}

bool Bot::LayPath() { return (style_ == Style::Careful && LayCarefulPath()) || LayRandomPath() || LayAnyPath(); }

bool Bot::LayCarefulPath() {
  const std::vector<PlannedPath> ideas = PlanPaths();
  const PlannedPath* fallback = nullptr;
  for (size_t i = 0; i < std::min(ideas.size(), kIdeasToTry); ++i) {
    if (!Lay(ideas[i])) continue;
    if (Table().currentStealth >= ideas[i].stealth - 1 && PathTakesChest() == ideas[i].takesChest) return true;
    if (!fallback) fallback = &ideas[i];
  }
  if (fallback) return Lay(*fallback);
  return std::ranges::any_of(ideas, [this](const PlannedPath& idea) { return Lay(idea); });
}

// False when the board refuses a card or, unless it may, the thief would be caught.
bool Bot::Lay(const PlannedPath& path, bool mayBeCaught) {
  // The first card takes the path back, even for the thief who takes nothing back when it leads nowhere.
  if (!Table().selectedCards.empty()) player_.Tap(*Table().selectedCards.front());
  if (!Table().selectedCards.empty()) return HasWalkablePath();
  for (const Card* card : path.cards) {
    player_.Tap(*card);
    if (&Table().PathEnd() != card || (Table().isDead && !mayBeCaught)) return false;
  }
  return true;
}

bool Bot::LayRandomPath() {
  for (int taps = 0; taps < kMostRandomTaps; ++taps) {
    // Mostly it shies away from a capture, or few heists would get far.
    if (HasWalkablePath() && Roll(Table().isDead ? 40 : 4) == 0) break;
    player_.Tap(CardAt(1 + Roll(kCellCount)));
  }
  return HasWalkablePath();
}

// Each pair of cards in turn: the first that keeps the thief free, else the first that does not. A cornered player
// walks into the guards, so only a board that takes no move at all leaves the bot without one.
bool Bot::LayAnyPath() {
  std::vector<Ref<Card>> cards = Table().cards.ByColumn();
  std::erase_if(cards, [](const Card* card) { return card->IsThief(); });
  std::optional<PlannedPath> capture;
  for (Card* first : cards) {
    for (Card* second : cards) {
      const PlannedPath path{.cards = {first, second}};
      if (!Lay(path, true)) continue;
      if (!Table().isDead) return true;
      if (!capture) capture = path;
    }
  }
  return capture && Lay(*capture, true);
}

void Bot::Fidget() {
  Driver& game = player_.game();
  const int roll = Roll(40);
  if (roll < 12) return UseEquipment();
  if (roll < 16) {
    game.Hold(Driver::ScreenPosition(CardAt(1 + Roll(kCellCount))));
  } else if (roll < 19) {
    game.Press("Pause");
    game.PressWhenReady(roll == 16 && CurrentGameMode() != GameMode::Daily ? "Restart" : "Close");
  }
  player_.AwaitTurn();
}

// On the dearest target that it can have, or now and then on any card.
void Bot::UseEquipment() {
  const int slot = Roll(kInventorySlotCount);
  const Card* equipment = Table().inventoryCards[slot];
  if (!equipment || equipment->Is(CardType::Chest)) return;
  const Card* target = &CardAt(1 + Roll(kCellCount));
  if (style_ == Style::Careful || Roll(4) > 0) {
    for (const Card* card : Table().cards.ByColumn()) {
      if (!IsLegalTarget(*equipment, *card)) continue;
      const bool isDearer = card->cardState->currentValue > target->cardState->currentValue;
      if (isDearer || !IsLegalTarget(*equipment, *target)) target = card;
    }
  }
  player_.Use(slot, *target);
}

void Bot::ReadNewTypes() {
  std::vector<Ref<Card>> cards = Table().cards.ByColumn();
  for (const Ref<Card>& equipment : Table().inventoryCards) {
    if (equipment) cards.push_back(equipment);
  }
  for (const Card* card : cards) {
    if (Table().gameEnd || card->IsThief() || !read_->insert(card->cardType).second) continue;
    player_.game().Hold(Driver::ScreenPosition(*card));
    player_.AwaitTurn();
  }
}

void Bot::MoveAndCheck() {
  const GameController& table = Table();
  const int turn = table.turn;
  const int clears = table.amountOfBoardClears;
  const int stealth = table.currentStealth;
  const int gold = table.gold + table.previewUIController->currentGold;
  const bool isCaught = table.isDead;
  ++moves_;

  player_.game().Hold(Driver::ScreenPosition(table.cardPlayer));
  if (!player_.game().WaitUntil([&] { return table.turn != turn || table.gameEnd; })) {
    throw std::runtime_error("the move never ended");
  }
  if (isCaught != table.gameEnd && (isCaught || table.isDead))
    throw std::runtime_error("the preview misjudged a capture");
  const bool wasRefilled =
      table.amountOfBoardClears > clears && stealth < table.maxStealth && table.stealth == table.maxStealth;
  const bool goldWasRefilled = wasRefilled && IsPlaying(ContractThief::GoldIsStealth);
  if (!isCaught && ((table.stealth != stealth && !wasRefilled) || (table.gold != gold && !goldWasRefilled))) {
    throw std::runtime_error(fmt::format("the preview showed {} stealth and {} gold, but the move left {} and {}",
                                         stealth, gold, table.stealth, table.gold));
  }
  player_.AwaitTurn();
}

}  // namespace bw
