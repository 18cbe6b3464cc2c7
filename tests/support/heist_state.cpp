/*
 * Describes the running heist as JSON, or gives JSON null when there is no GameController. The
 * ordered type keeps the keys in the order they are written, so two dumps compare line by line.
 */
#include <nlohmann/json.hpp>

#include "game/heist/game_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "support/commands.h"
#include "support/driver.h"

namespace bw {
namespace {

using Json = nlohmann::ordered_json;

Json CellOf(const Card& card) { return Json::array({card.x, card.y}); }

Json Describe(const Card& card) {
  const CardState& state = *card.cardState;
  Json json = {{"type", Name(card.cardType)}};
  // Equipment in a slot is not on the board, so it gets neither a cell nor the light and
  // visibility entries.
  if (!card.IsInSlot()) json["cell"] = CellOf(card);
  json["currentValue"] = state.currentValue;
  if (!card.IsInSlot()) {
    json["isIlluminated"] = state.isIlluminated;
    json["isVisible"] = state.isVisible;
  }
  // The same point that a player's gestures aim at, rounded to whole numbers.
  const Vec2 onScreen = Driver::ScreenPosition(card);
  json["x"] = RoundToInt(onScreen.x);
  json["y"] = RoundToInt(onScreen.y);
  return json;
}

}  // namespace

nlohmann::ordered_json HeistState() {
  if (!GameController::Instance) return nullptr;
  const GameController& table = Table();
  Json path = Json::array(), cards = Json::array(), slots = Json::array();
  for (const Card* card : table.selectedCards) {
    if (card) path.push_back(CellOf(*card));
  }
  for (const Card* card : table.cards.ByColumn()) cards.push_back(Describe(*card));
  // An empty slot stays in the list as null, so that a position in the array is still the slot's
  // number.
  for (const Card* card : table.inventoryCards) slots.push_back(card ? Describe(*card) : Json());
  // A braced list whose entries are all pairs led by a string becomes a JSON object, not an array.
  return {{"canTap", table.TakesInput()},
          {"gold", table.gold},
          {"currentGold", table.previewUIController->currentGold},
          {"stealth", table.stealth},
          {"currentStealth", table.currentStealth},
          {"cardMultiplier", table.cardMultiplier},
          {"isDead", table.isDead},
          {"turn", table.turn},
          {"path", path},
          {"cards", cards},
          {"slots", slots}};
}

}  // namespace bw
