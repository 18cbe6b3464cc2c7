/*
 * Draws a price on the locked panel: its text, an emblem, a progress bar, and either the unlock
 * button or the hint. Show takes the figures from the price and leaves the bar to UpdateBarUI.
 */
#include "game/frontend/hideout/contracts_lock_ui_controller.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract_price.h"
#include "game/frontend/hideout/hideout_decor.h"

namespace bw {

void ContractsLockUIController::Show(const ContractPrice& price) {
  lockDescText->SetText(price.Describe());
  castleEmblem->SetSprite(price.castles.size() == 1 ? fmt::format("insignia{}", price.castles[0]) : "");
  UpdateBarUI(price.amount, price.Available());

  // Asks the price itself and not the bar, whose percent is rounded: 299 of 300 already comes out
  // as 100.
  const bool isAffordable = price.CanBePaid();
  unlockButton->gameObject().SetActive(isAffordable);
  hintText->gameObject().SetActive(!isAffordable);
  if (isAffordable) indicatorAnimation->Display();
}

// amountNeeded must be above zero, as it is the divisor. A surplus is cut off, so 12 held of 10
// reads 10/10.
void ContractsLockUIController::UpdateBarUI(int amountNeeded, int amountAvailable) {
  constexpr float kShortestBar = 40;
  const int held = std::min(amountAvailable, amountNeeded);
  const int percent = RoundToInt(static_cast<float>(held) / static_cast<float>(amountNeeded) * 100);
  const float width = std::max(percent * kFullBar / 100, kShortestBar);
  progressBar->dimensions.x = width;
  progressBar->gameObject().localPosition.x = (width - kFullBar) / 2;
  progressText->SetText(fmt::format("{}/{}", held, amountNeeded));
}

}  // namespace bw
