/*
 * Spawns a label for each request and records, by card ID, which label has the card's turn. The
 * waiting is done by the labels' own routines, which call Claim once a frame until it succeeds; no
 * list of waiting labels is kept here.
 */
#include "game/presentation/hud/floater_manager.h"

#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/floater.h"

namespace bw {

void FloaterManager::AddFloater(const std::string& floaterText, NamedColor floaterTextColorType,
                                NamedColor floaterColorType, Vec3 floaterPos, int cardID) {
  const Color textColor = CardUIUtility::GetColor(floaterTextColorType);
  if (floaterText == "!" || floaterText == "?") {
    // An icon has no plate, so the text's color tints it and the plate's color is ignored.
    auto& icon = GamePool().Spawn<GuardFloaterController>("GuardFloater");
    StartRoutine(icon.CoDisplay(this, textColor, floaterPos, cardID, floaterText == "!"));
    return;
  }
  auto& label = GamePool().Spawn<Floater>("floater");
  const Color plateColor = CardUIUtility::GetColor(floaterColorType);
  StartRoutine(label.CoCreateFloater(this, floaterText, textColor, plateColor, floaterPos, cardID));
}

void FloaterManager::AddFloater(const std::string& floaterText, NamedColor floaterTextColorType, const Card& card) {
  AddFloater(floaterText, floaterTextColorType, NamedColor::Black, card.gameObject().position(), card.cardState->ID);
}

bool FloaterManager::CheckIfLastFloaterIDIsActive(int floaterID) const {
  const auto showing = activeFloaters_.find(floaterID);
  return showing != activeFloaters_.end() && showing->second.Holds();
}

// A refused claim changes nothing, so it can be repeated each frame. Among several waiting labels
// the first to ask after a release wins, as no order is stored.
bool FloaterManager::Claim(int cardID, const Component& label) {
  if (CheckIfLastFloaterIDIsActive(cardID)) return false;
  activeFloaters_[cardID] = Lifetime(label);
  return true;
}

}  // namespace bw
