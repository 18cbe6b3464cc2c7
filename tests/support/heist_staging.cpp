/*
 * Turns the words of a StagedTable into cards and lays them in place of the running heist's table.
 * LayTable parses and counts the board before it clears anything, so a bad board leaves the old
 * table standing. It then resets the run, sets stealth and gold, lays the cards and fills the
 * slots. The routine that it starts last goes on after it returns, so callers have to wait for the
 * turn.
 */
#include <regex>

#include "engine/core/pool.h"
#include "engine/core/strings.h"
#include "game/behaviours/chest_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/path/path_ui_controller.h"
#include "game/heist/save/game_state.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/hud/ui_controller.h"
#include "support/heist_player.h"

namespace bw {
namespace {

struct StagedCard {
  CardType type = CardType::Hallway;
  int value = 0;
  std::vector<LookingDir> dirs;
  bool isGloved = false;
};

StagedCard ParseWord(const std::string& word) {
  using enum CardType;
  if (word == "@") return {Player};
  if (word == ".") return {Hallway};
  // The groups are name, value, directions and glove. "Overseer^<" gives the name, no value and
  // two directions; the whole word must match.
  static const std::regex kForm(R"(([A-Za-z]+)(-?\d+)?([<>^_]*)(\*?))");
  std::smatch parts;
  if (!std::regex_match(word, parts, kForm) || !ParseCardType(parts.str(1)))
    throw std::runtime_error("no card: " + word);

  StagedCard card{.type = *ParseCardType(parts.str(1)), .isGloved = parts.length(4) > 0};
  // Applies only when the word has no number: "Torch" gets 1 and "Door^" gets 0, while "Guard2>"
  // keeps its 2.
  const bool startsAtZero = card.type == Door || card.type == Exit || card.type == Hide || IsTrap(card.type);
  card.value = ParseInt(parts.str(2)).value_or(startsAtZero ? 0 : 1);
  // The position in "<>^_" becomes the enum value, so this string must keep the order of
  // LookingDir. The pattern admits no other sign, so find succeeds.
  for (const char dir : parts.str(3)) card.dirs.push_back(static_cast<LookingDir>(std::string_view("<>^_").find(dir)));
  return card;
}

std::vector<StagedCard> ParseWords(const std::string& text) {
  std::vector<StagedCard> cards;
  for (const std::string& word : Split(text, ' ')) {
    if (!word.empty() && word != "/") cards.push_back(ParseWord(word));
  }
  return cards;
}

void ClearTable(GameController& table) {
  table.CloseInput();
  table.pathUIController->ResetPath();
  // Emptied before the cards are despawned, so that the path holds none of them.
  table.selectedCards.clear();
  for (Card* card : table.cards.ByColumn()) {
    table.ToggleTableLight(*card, false);
    Despawn(card);
  }
  for (Card* card : table.inventoryCards) Despawn(card);
  table.ResetTable();
  // Assigns only the RunState part of the controller. Fields that are not named here return to
  // their defaults, so stealth and gold have to be set after this.
  static_cast<RunState&>(table) = {.isFirstDeal = false};
}

void Lay(const StagedCard& staged, Cell cell) {
  Card& card = Table().LayCard(staged.type, staged.value, cell);
  // The old thief went with the cleared table, so cardPlayer must point to the new one.
  if (card.IsThief()) Table().cardPlayer = card;
  if (auto* chest = card.Get<ChestBehavior>()) {
    chest->stealthRequirement = staged.value;
    chest->Setup();
  }
  if (!staged.dirs.empty() && card.cardState->canLook) card.Get<LookingBehavior>()->currentLookingDirs = staged.dirs;
  // A door takes just the first direction: "Door^<" is locked on the upper side. Directions on a
  // card that neither looks nor is a door are ignored.
  if (!staged.dirs.empty() && card.cardState->isDoor) card.Get<DoorBehavior>()->currentLockpickDir = staged.dirs[0];
  card.cardState->hasClimbingGloves = staged.isGloved;
  if (staged.isGloved) card.cardUI->AddStateIcon(CardUI::StateIcons::glove);
  Table().ToggleTableLight(card, true);
}

}  // namespace

void LayTable(const StagedTable& staged) {
  const std::vector<StagedCard> board = ParseWords(staged.board);
  // A "/" is not counted, so the rows may be separated or not.
  if (board.size() != kCellCount) throw std::runtime_error("not nine cards: " + staged.board);
  GameController& table = Table();
  ClearTable(table);
  table.stealth = table.currentStealth = staged.stealth;
  table.gold = staged.gold;
  table.uiController->UpdateMultiplierUI();

  // The words run row by row but the cells come column by column, so each cell fetches its word by
  // its own index.
  for (const Cell cell : kCellsByColumn) Lay(board[cell.Index()], cell);
  std::vector<Slot> slots;
  for (const StagedCard& card : ParseWords(staged.slots)) slots.push_back({true, card.type, card.value});
  table.inventoryController->CreateInventory(slots);
  table.StartRoutine(table.CoUpdateCardStates(false));
}

}  // namespace bw
