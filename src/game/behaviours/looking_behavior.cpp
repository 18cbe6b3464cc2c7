/*
 * Chooses where a looker looks and keeps the record of what it sees on both sides: its own
 * lookingAtCards and each watched card's lookedAtByCards. Setup only picks the first directions
 * from the cell; UpdateLooking is what fills the record. Later changes go through TurnTo, which
 * clears the old record before it writes the new one.
 */
#include "game/behaviours/looking_behavior.h"

#include "engine/core/random.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_visibility_controller.h"
#include "game/heist/game_controller.h"

namespace bw {
namespace {

using enum LookingDir;
using Dirs = std::vector<LookingDir>;

constexpr Cell kCentre{1, 1};

// The vertical and the horizontal way from one cell to another, as far as there is one.
Dirs WaysTo(Cell from, Cell to) {
  Dirs ways;
  // Rows count downward, so a smaller y is up. The vertical way always comes first, and SingleGaze
  // counts on that when it takes the last one as the way along the row.
  if (to.y != from.y) ways.push_back(to.y < from.y ? up : down);
  if (to.x != from.x) ways.push_back(to.x < from.x ? left : right);
  return ways;
}

LookingDir SingleGaze(Cell cell, Cell thief) {
  // The centre has no way to itself, so a looker there faces the thief instead, or down if the
  // thief stands on the same cell.
  const Dirs ways = WaysTo(cell, cell == kCentre ? thief : kCentre);
  if (ways.empty()) return down;
  // In a top corner it always looks along the row.
  return ways.size() == 1 || cell.y == 0 ? ways.back() : random::Pick(ways);
}

Dirs DoubleGaze(Cell cell) {
  if (cell == kCentre) {
    // Two of the four remain in this order, and they may be opposites.
    Dirs dirs = {up, down, left, right};
    while (dirs.size() > 2) dirs.erase(dirs.begin() + random::Int(0, std::ssize(dirs)));
    return dirs;
  }
  Dirs ways = WaysTo(cell, kCentre);
  if (ways.size() == 2) return ways;
  const bool lowRoll = random::Int(1, 101) < 50;
  // On the middle of an edge one gaze goes to the centre and the other along the edge: cell {1, 0}
  // gives down with right or left. The vertical one stays first, as in WaysTo.
  return IsVertical(ways[0]) ? Dirs{ways[0], lowRoll ? right : left} : Dirs{lowRoll ? down : up, ways[0]};
}

}  // namespace

void LookingBehavior::Setup() {
  SetupLookingDirections();
  card->UpdateCardLookingUI();
}

void LookingBehavior::SetupLookingDirections() {
  const Card* thief = Table().cardPlayer;
  currentLookingDirs = state().amountOfLookingDirs >= 2
                           ? DoubleGaze(card->cell())
                           : Dirs{SingleGaze(card->cell(), thief ? thief->cell() : kCentre)};
}

bool LookingBehavior::Looks(LookingDir dir) const { return std::ranges::count(currentLookingDirs, dir) > 0; }

bool LookingBehavior::LooksAt(Cell cell) const {
  const std::optional<LookingDir> side = card->cell().SideOf(cell);
  return side && Looks(*side);
}

bool LookingBehavior::LooksAwayFrom(Cell cell) const {
  // The side is taken from the other cell: for a looker at {1, 1} and a cell at {1, 2} it is up,
  // so a looker facing up has its back to that cell.
  const std::optional<LookingDir> away = cell.SideOf(card->cell());
  return away && Looks(*away);
}

bool LookingBehavior::MissesApproachFrom(Cell cell) const {
  // Two gazes miss nobody, even in the dark.
  if (currentLookingDirs.size() != 1) return currentLookingDirs.empty();
  return LooksAwayFrom(cell) && !state().isIlluminated;
}

std::vector<Ref<Card>> LookingBehavior::GetCurrentlyAffectedCards() const {
  std::vector<Ref<Card>> inSight;
  for (const LookingDir dir : currentLookingDirs) {
    if (Card* other = Table().cards[card->cell().Toward(dir)]) inSight.emplace_back(other);
  }
  return inSight;
}

void LookingBehavior::UpdateLooking() {
  for (Card* other : GetCurrentlyAffectedCards()) {
    // A thief with stealth left is not even recorded as seen.
    if (other->IsThief() && Table().currentStealth > 0) continue;
    CardState& watched = *other->cardState;
    AddID(state().lookingAtCards, watched.ID);
    AddID(watched.lookedAtByCards, card->ID());
    if (!watched.isSelected && (lookingType == LookingType::Owl || watched.isIlluminated)) {
      other->visibilityController->ToggleVisibility(true);
    }
  }
}

void LookingBehavior::ClearCardsForCurrentLookingDir() {
  // The watched cards are found through this looker's own list, so that list may be emptied only
  // afterwards.
  for (Card* other : CardsWithIDs(state().lookingAtCards)) std::erase(other->cardState->lookedAtByCards, card->ID());
  state().lookingAtCards.clear();
}

void LookingBehavior::TurnTo(std::vector<LookingDir> dirs) {
  // A copy, because the clearing below empties the list. Both groups are tested only at the end,
  // when the record already matches the new directions.
  const std::vector<int> watchedBefore = state().lookingAtCards;
  ClearCardsForCurrentLookingDir();
  currentLookingDirs = std::move(dirs);
  UpdateLooking();
  card->UpdateCardLookingUI();
  UpdateVisibilityOffPath(state().lookingAtCards);
  UpdateVisibilityOffPath(watchedBefore);
}

LookingDir LookingBehavior::GetNewLookingDir(const Card& newCardToLookAt) const {
  return card->cell().SideOf(newCardToLookAt.cell()).value_or(down);
}

void LookingBehavior::ChangeLookingDirToCard(const Card& newCardToLookAt) {
  ChangeLookingDirToDir(GetNewLookingDir(newCardToLookAt));
  ShowSuspicion();
}

void LookingBehavior::ShowSuspicion() { card->ShowFloater("?", kHeadHeight); }

}  // namespace bw
