/*
 * Searches depth-first for the paths that could be laid on the board as it stands. Each step
 * copies the path so far, checks that the next card is in reach, and lets that card change the
 * copy's stealth and gold or refuse it. What passes is recorded as a scored copy, while the search
 * goes on from the unscored one. Light, gaze and inventory room are read from the live table, so
 * the table must not change during a search.
 */
#include "support/path_planner.h"

#include "game/behaviours/door_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/contract_thief.h"
#include "game/heist/game_controller.h"
#include "game/heist/inventory_controller.h"

namespace bw {
namespace {

// A card as it would be once the path so far has been laid.
struct Outlook {
  bool isLit = false;
  bool isSeen = false;
  int value = 0;
};

class Planner {
 public:
  std::vector<PlannedPath> found;

  void Extend(const PlannedPath& path, int multiplier) {
    for (Card* card : board_) {
      if (card->IsThief() || IsOn(path, card) || !CanStep(path, *card)) continue;
      PlannedPath longer = path;
      if (!Cross(longer, *card, multiplier)) continue;
      if (longer.cards.size() >= 2) found.push_back(Judged(longer));
      // An open exit ends the path. The raised multiplier is only handed down, so it counts from
      // the card after the one that raises it and leaves the sibling branches alone.
      if (!card->IsOpenExit()) Extend(longer, multiplier + (raisesMultiplier_[card->cell()] ? 1 : 0));
    }
  }

  Planner() {
    for (const Card* card : board_) raisesMultiplier_[card->cell()] = table_.RaisesMultiplier(*card);
  }

 private:
  static bool IsOn(const PlannedPath& path, const Card* card) { return std::ranges::count(path.cards, card) > 0; }
  Cell End(const PlannedPath& path) const { return path.cards.empty() ? thief_ : path.cards.back()->cell(); }

  bool CanStep(const PlannedPath& path, const Card& card) const {
    const Cell from = End(path);
    // Two steps cross exactly when they share their midpoint.
    Cell previous = thief_;
    // After (0,0), (1,1), (1,0), a step to (0,1) is refused: the first step sums to (1,1), and so
    // does the new one.
    for (const Card* step : path.cards) {
      if (previous.x + step->x == from.x + card.x && previous.y + step->y == from.y + card.y) return false;
      previous = step->cell();
    }
    return from.Touches(card.cell());
  }

  static Outlook Look(const PlannedPath& path, const Card& card) {
    const CardState& state = *card.cardState;
    // Cards already on the path count as gone, so their light and their gaze no longer reach this
    // card.
    const auto remains = [&path](int id) { return std::ranges::count(path.cards, id, &Card::ID) == 0; };
    Outlook outlook;
    outlook.isLit =
        state.isIlluminated && (state.canIlluminate || std::ranges::any_of(state.illuminatedByCards, remains));
    // A card whose light goes out counts as unseen too, even if one that looks at it remains.
    outlook.isSeen =
        state.isVisible && outlook.isLit == state.isIlluminated && std::ranges::any_of(state.lookedAtByCards, remains);
    // Light and gaze take one each off the value when lost. A card at 5 that is lit and seen, with
    // its only source of light on the path, loses both and comes to 3.
    const int fallen = state.isIlluminated - outlook.isLit + state.isVisible - outlook.isSeen;
    outlook.value = card.IsSpoiltByLight() && !outlook.isLit ? state.value : std::max(state.currentValue - fallen, 0);
    return outlook;
  }

  // False when the card would refuse or catch the thief.
  bool Cross(PlannedPath& path, Card& card, int multiplier) const {
    const CardState& state = *card.cardState;
    // Read before the card joins the path, or End would answer the card's own cell.
    const Cell from = End(path);
    const Outlook outlook = Look(path, card);
    const int value = outlook.value * card.MultiplierOnPath(multiplier);
    path.cards.push_back(&card);
    // Gloves skip everything below: no refusal, no cost and no gain.
    if (state.hasClimbingGloves) return true;
    // A door that is neither lit nor seen opens from any side, one that is both from none, and one
    // that is either only from the side its lockpick direction points to.
    if (state.isDoor && (outlook.isLit || outlook.isSeen)) {
      if (outlook.isLit == outlook.isSeen) return false;
      if (card.cell().Toward(card.Get<DoorBehavior>()->currentLockpickDir) != from) return false;
    }
    // A chest that costs more than the stealth left at this point does not stop the path; it is
    // passed without being taken.
    if (card.Is(CardType::Chest) && hasRoom_ && value <= path.stealth) {
      path.takesChest = true;
      path.gold += value * multiplier;
    }
    if (card.Is(CardType::Treasure)) path.gold += value;
    if (card.Is(CardType::Traitor)) path.gold -= value;
    if (gainsStealth_ && (card.Is(CardType::Sneak) || card.Is(CardType::Traitor))) path.stealth += value;
    if (state.canLook) return PassLooker(path, card, from, outlook.isLit, value);
    // Stealth may drop below zero here and the path still goes on; only a looker turns the thief
    // back for lack of it.
    if (state.isEnemy && !state.isTrap && !card.Is(CardType::Exit)) path.stealth -= value;
    return true;
  }

  bool PassLooker(PlannedPath& path, const Card& looker, Cell from, bool isLit, int value) const {
    const LookingBehavior& sight = *looker.Get<LookingBehavior>();
    const size_t gazes = sight.currentLookingDirs.size();
    const bool isBehind = sight.LooksAwayFrom(from);
    const bool isFree = gazes == 0 || (gazes == 1 && isBehind && !isLit);
    // Judged on the stealth before the looker's value comes off. With 3 stealth a value of 5
    // leaves -2 and ends the path, but with 0 in the dark the thief slips past, and the 5 is still
    // taken off.
    const bool slipsPast = !isFree && path.stealth <= 0 && !isLit && !looker.cardState->canSeeInDark &&
                           !table_.cardPlayer->cardState->isIlluminated;
    if (looker.cardState->canPickpocket && (isBehind || !isLit) && !slipsPast) path.gold += value;
    if (!isFree) path.stealth -= value;
    return isFree || slipsPast || path.stealth >= 0;
  }

  PlannedPath Judged(PlannedPath path) const {
    const Card& last = *path.cards.back();
    const bool hides = last.Is(CardType::Hide) && !Look(path, last).isLit;
    // The path is a copy, so this refill shows in the recorded result, while Extend goes on with
    // the stealth from before it.
    if (hides && gainsStealth_) path.stealth = std::max(path.stealth, table_.maxStealth);
    const bool leavesChest = !path.takesChest && std::ranges::count(path.cards, CardType::Chest, &Card::cardType) > 0;
    // The one card more is the thief's own, which is not part of the path.
    const bool clearsRoom = path.cards.size() + 1 == board_.size() && !leavesChest;
    const int stealth = clearsRoom && gainsStealth_ ? std::max(path.stealth, table_.maxStealth) : path.stealth;

    // Longer paths run the deck down toward the exit.
    path.worth = 0.5f * path.gold + 0.5f * path.cards.size() + (path.takesChest ? 20 : 0);
    if (last.IsOpenExit()) {
      path.worth += table_.chestCollected || path.takesChest ? 1000 : -1000;
    } else {
      // Stealth above 12 earns nothing more. Four cards with 6 gold, no chest and 5 stealth are
      // worth 3 + 2 + 10 = 15; with no stealth left they would be worth 5 - 20 = -15.
      path.worth += 2 * std::min(stealth, 12) - (stealth <= 0 ? 20 : 0);
    }
    return path;
  }

  // Members are initialised in this order, and the later ones read table_, so it has to stay first
  // among them.
  const GameController& table_ = Table();
  const std::vector<Ref<Card>> board_ = table_.cards.ByColumn();
  const Cell thief_ = table_.cardPlayer->cell();
  const bool hasRoom_ = table_.inventoryController->CheckIfInventoryHasEmptySlot();
  const bool gainsStealth_ = !IsPlaying(ContractThief::FixedStealth);
  Grid<bool> raisesMultiplier_;
};

}  // namespace

std::vector<PlannedPath> PlanPaths() {
  Planner planner;
  planner.Extend({.stealth = Table().stealth}, Table().cardMultiplier);
  // Stable, so paths of equal worth keep the order in which they were found.
  std::ranges::stable_sort(planner.found, std::greater{}, &PlannedPath::worth);
  return std::move(planner.found);
}

}  // namespace bw
