/*
 * Describes the saved heist once for both directions: each Fields method names its keys in order,
 * and RecordIO reads or writes the members through them. Limits are checked next to the field they
 * guard, and GameState checks last what only the whole board can show. Values that follow from
 * others, such as a card's class, are written out but not taken back from the record.
 */
#include "game/heist/save/game_state.h"

#include <set>

#include "game/heist/game_controller.h"
#include "game/shell/data/record.h"

namespace bw {
namespace {

// Far beyond any real heist, and small enough that the rules' sums and products cannot overflow.
constexpr int kMaxNumber = 9'999;
// Two numbers at their limit multiply to 9,999 * 9,999 = 99,980,001, which is still below this,
// and an int holds more than twenty times as much.
constexpr int kMaxScore = 99'999'999;

// In the order of CardClass.
constexpr const char* kClassNames[] = {"Player",    "Lightsource", "Enemy", "Skill", "Treasure",
                                       "Informant", "Ability",     "Hide",  "Trap"};

void Number(RecordIO& io, const char* key, int& value, int min = -kMaxNumber, int max = kMaxNumber) {
  io.Field(key, value).Require(value >= min && value <= max, std::string(key) + " is out of range");
}

// Most flags are stored with a capital.
void Flag(RecordIO& io, const char* key, bool& value) {
  io.Quoted(key, value, [](bool flag) { return flag ? "True" : "False"; }, ParseBool);
}

// Cells are checked here because GameState::Fields later turns them into indices.
void Place(RecordIO& io, Cell& cell) {
  io.Field("x", cell.x).Field("y", cell.y).Require(cell.IsOnBoard(), "a cell is off the board");
}

void TypeAndClass(RecordIO& io, CardType& type) {
  io.Quoted("cardType", type, [](CardType value) { return Name(value); }, ParseCardType);
  // The thief is stored in PlayerData alone, so no other card may have his class.
  io.Require(ClassOf(type) != CardClass::Player, "there is a second thief");
  // The class read from a record ends in this local and is dropped; the type alone decides.
  std::string className = kClassNames[static_cast<int>(ClassOf(type))];
  io.Field("cardClass", className);
}

// The list goes through text in both directions. When saving, the texts just written are parsed
// back into the list, so an item whose text cannot be read again is refused then and not at the
// next load.
template <class T, class Format, class Parse>
void TextList(RecordIO& io, const char* key, std::vector<T>& list, Format format, Parse parse) {
  std::vector<std::string> texts;
  for (const T& item : list) texts.emplace_back(format(item));
  io.Field(key, texts);
  list.clear();
  for (const std::string& text : texts) {
    const std::optional<T> item = parse(text);
    io.Require(item.has_value(), std::string(key) + " cannot hold \"" + text + '"');
    list.push_back(item.value());
  }
}

void Cards(RecordIO& io, const char* key, Pile& pile) {
  TextList(
      io, key, pile, [](const CardString& card) { return card.ToString(); },
      [](std::string_view text) { return CardString::Parse(text); });
  // Checked after parsing, because a text can be well formed and still name the thief or a value
  // out of range.
  for (const CardString& card : pile) {
    io.Require(ClassOf(card.type) != CardClass::Player && card.value >= -kMaxNumber && card.value <= kMaxNumber,
               "the deck holds a card that cannot be dealt");
  }
}

}  // namespace

void GameData::Fields(RecordIO& io) {
  Number(io, "gold", gold, -kMaxScore, kMaxScore);
  Number(io, "chestScore", chestScore, -kMaxScore, kMaxScore);
  Flag(io, "chestCollected", chestCollected);
  Number(io, "currentStealth", currentStealth);
  Number(io, "stealth", stealth);
  Number(io, "focusPotionValue", focusPotionValue);
  Number(io, "turn", turn, 1, kMaxScore);
}

void DeckData::Fields(RecordIO& io) {
  Cards(io, "enemies", enemies);
  Cards(io, "torches", torches);
  Cards(io, "obstacles", obstacles);
  Cards(io, "sneaks", sneaks);
  Cards(io, "hides", hides);
  Cards(io, "treasures", treasures);
  Flag(io, "chestHasSpawned", chestHasSpawned);
  Flag(io, "exitHasSpawned", exitHasSpawned);
  Number(io, "totalDeckSize", totalDeckSize, 0);
  // Has no key of its own: a deck that has been through here counts as created.
  deckCreated = true;
}

void Slot::Fields(RecordIO& io) {
  // Comes first, because it decides how the type and class are handled. An empty slot stores the
  // word "empty" for both, and reading it leaves cardType untouched.
  io.Quoted("hasCard", hasCard);
  if (hasCard) {
    TypeAndClass(io, cardType);
    // A chest is let in by its type, whatever its class; any other card must be an ability.
    io.Require(cardType == CardType::Chest || ClassOf(cardType) == CardClass::Ability, "a slot holds a board card");
  } else {
    std::string nothing = "empty";
    io.Field("cardType", nothing).Field("cardClass", nothing);
  }
  Number(io, "value", value);
}

void InventoryData::Fields(RecordIO& io) {
  io.Field("equipmentCardsUsedString", equipmentCardsUsedString).Field("slot", slot);
  io.Require(slot.size() == kInventorySlotCount, "there are not three slots");
}

void PlayerData::Fields(RecordIO& io) {
  Place(io, cell);
  Flag(io, "silentBootsActive", silentBootsActive);
  Number(io, "currentSilentSteps", currentSilentSteps);
  Number(io, "amountOfSilentSteps", amountOfSilentSteps);
}

void CardData::Fields(RecordIO& io) {
  TypeAndClass(io, cardType);
  Place(io, cell);
  Number(io, "value", value);
  Flag(io, "canIlluminate", canIlluminate);
  Flag(io, "isIlluminated", isIlluminated);
  Flag(io, "hasClimbingGloves", hasClimbingGloves);
  Flag(io, "turnedByNoiseArrow", turnedByNoiseArrow);
  Flag(io, "exstinctByWaterArrow", exstinctByWaterArrow);
  Number(io, "ragePoisonValue", ragePoisonValue);

  // The variable is used twice: first for whether the card is a looker, then, if so, for canLook.
  // The check after it therefore refuses a looker stored with either flag false, and a card of
  // another type stored as a looker.
  bool isLooker = IsLooker(cardType);
  io.Quoted("isEnemyThatCanLook", isLooker);
  isLooker ? Flag(io, "canLook", isLooker) : io.Null("canLook");
  io.Require(isLooker == IsLooker(cardType), "a card's sight does not suit its type");
  Number(io, "amountOfLookingDirs", amountOfLookingDirs, 0, 2);

  // Read as a plain number, so that its range is checked before it is cast back to a direction.
  int lockSide = static_cast<int>(currentLockpickDir);
  Number(io, "currentLockpickDir", lockSide, 0, kSides.size() - 1);
  currentLockpickDir = static_cast<LookingDir>(lockSide);
  TextList(io, "currentLookingDirs", currentLookingDirs, [](LookingDir dir) { return Name(dir); }, ParseLookingDir);
  io.Require(currentLookingDirs.size() <= kSides.size(), "a card looks in too many directions");
}

void GameState::Fields(RecordIO& io) {
  io.Field("gameData", gameData).Field("deckData", deckData).Field("inventoryData", inventoryData);
  io.Field("playerData", playerData).Field("cardData", cardData);
  std::set<int> cells{playerData.cell.Index()};
  for (const CardData& card : cardData) cells.insert(card.cell.Index());
  // Both counts are needed. If there were 9 cells, 8 cards and the thief could still share a cell
  // and leave one empty, which the set shows; 9 cards could fill all the cells with one doubled,
  // which only the size of cardData shows.
  io.Require(cells.size() == kCellCount && cardData.size() + 1 == kCellCount, "not every cell holds one card");
}

}  // namespace bw
