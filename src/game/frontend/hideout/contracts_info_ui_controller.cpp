/*
 * Fills the contract panel from one selected slot and keeps it current. UpdateInfoUI is the way
 * in: it stores the card in currentInfoCard, which the other methods read, and then starts the
 * countdown of an unlocked contract or draws the price of a locked one. Unlock pays and runs
 * UpdateInfoUI again to go from the one state to the other. When the countdown ends, new contracts
 * are generated, and the strip's Setup leads back into UpdateInfoUI.
 */
#include "game/frontend/hideout/contracts_info_ui_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/platform/calendar.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/frontend/contracts/contract_price.h"
#include "game/frontend/contracts/contracts_manager.h"
#include "game/frontend/countdown.h"
#include "game/frontend/hideout/contracts_lock_ui_controller.h"
#include "game/frontend/hideout/contracts_menu_controller.h"
#include "game/frontend/hideout/contracts_play_ui_controller.h"
#include "game/frontend/hideout/contracts_score_item_controller.h"
#include "game/frontend/hideout/contracts_selection_ui_controller.h"
#include "game/frontend/hideout/hideout_decor.h"
#include "game/frontend/hideout/hideout_thief_item_controller.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

using namespace std::chrono_literals;

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ContractsInfoUIController::Start() {
  contractsLockUIController->unlockButton->Bind("Unlock", *this, &ContractsInfoUIController::Unlock);
}

// The card is stored first because ShowThief, SlideStrip and the timer take their data from
// currentInfoCard. The saved ID is what the strip's Setup reads to choose its slot.
void ContractsInfoUIController::UpdateInfoUI(HideoutThiefItemController& thiefItem, bool skipAnimation) {
  currentInfoCard = thiefItem;
  Prefs().SetInt(pref::kLastSelectedContract, thiefItem.ID);
  Prefs().Save();
  ShowThief();
  SlideStrip(skipAnimation);
  if (skipAnimation) StartRoutine(CoFadeInUI());

  const Contract& contract = thiefItem.contract();
  contractsLockUIController->gameObject().SetActive(!contract.isUnlocked);
  contractsPlayUIController->gameObject().SetActive(contract.isUnlocked);
  hourGlassController->gameObject().SetActive(contract.isUnlocked);
  // Without this stop, a loop begun for the previous slot would pass the same flag and go on
  // writing its own end time into the shared text.
  contractTimer.Stop();
  canUpdateTimer = contract.isUnlocked;
  if (contract.isUnlocked) {
    contractTimer = StartRoutine(CoUpdateContractTimer());
  } else {
    // value() throws on a requirement that does not parse, so a locked contract must carry a
    // readable one.
    ShowPrice(ContractPrice::Parse(contract.unlockRequirement).value());
  }
}

void ContractsInfoUIController::ShowThief() {
  const Thief& thief = ThiefWithID(currentInfoCard->thiefID);
  thiefDescText->SetText(Translate("contract.desc." + thief.name));
  std::vector<int> loadout = ParseLoadout(thief.selectedEquipmentCards);
  std::ranges::sort(loadout);
  ShowLoadout(equipmentIcons, loadout, kWhite.WithA(0.6f));
}

void ContractsInfoUIController::SlideStrip(bool skipAnimation) {
  // The strip moves, not the card: slots 0, 1 and 2 give 600, 0 and -600, which brings the
  // selected one to the middle.
  const float x = kSlotSpacing * (1 - currentInfoCard->ID);
  tween::Kill(thiefSlotUI);
  if (skipAnimation) {
    thiefSlotUI->localPosition.x = x;
  } else {
    tween::MoveLocalX(thiefSlotUI, x, 0.3f, Ease::OutSine);
  }
}

void ContractsInfoUIController::ShowPrice(const ContractPrice& price) {
  const ContractsLockUIController& lock = *contractsLockUIController;
  lock.lockDescText->SetText(price.Describe());
  lock.castleEmblem->SetSprite(price.castles.size() == 1 ? fmt::format("insignia{}", price.castles[0]) : "");
  UpdateBarUI(price.amount, price.Available());
}

// amountNeeded must be above zero, as it is the divisor. Holding 5 of 20 gives 25 percent, a width
// of 94.25 and an x of -141.375, while holding none still gives the shortest bar, 40 wide.
void ContractsInfoUIController::UpdateBarUI(int amountNeeded, int amountAvailable) {
  constexpr float kFullBar = 377, kShortestBar = 40;
  const ContractsLockUIController& lock = *contractsLockUIController;
  const int held = std::clamp(amountAvailable, 0, amountNeeded);
  const int percent = RoundToInt(static_cast<float>(held) / static_cast<float>(amountNeeded) * 100);
  const float width = std::max(percent * kFullBar / 100, kShortestBar);
  lock.progressBar->dimensions.x = width;
  lock.progressBar->gameObject().localPosition.x = (width - kFullBar) / 2;
  lock.progressText->SetText(fmt::format("{}/{}", held, amountNeeded));

  const bool isFull = percent >= 100;
  lock.unlockButton->gameObject().SetActive(isFull);
  lock.hintText->gameObject().SetActive(!isFull);
  if (isFull) lock.indicatorAnimation->Display();
}

void ContractsInfoUIController::Unlock() {
  Contract& contract = currentInfoCard->contract();
  const std::optional<ContractPrice> price = ContractPrice::Parse(contract.unlockRequirement);
  // The state is checked again here, so a second press does not pay twice for one contract.
  if (!contract.isUnlocked && price && price->CanBePaid()) {
    contract.Unlock(Calendar::Now());
    ContractsManager::Instance->Save();
    price->Pay();
    currentInfoCard->Show(currentInfoCard->ID);
    StartRoutine(CoUnlockAnimation());
  }
  // Runs after a refusal too. After a success it finds the contract unlocked, so it swaps the
  // panels and starts the timer.
  UpdateInfoUI(*currentInfoCard, false);
}

Routine ContractsInfoUIController::CoUnlockAnimation() {
  constexpr float kSeconds = 2;
  Audio().Play("hideoutWaxSigil");
  Instantiate(sealTemplate, ShakeAnchor).SetPosition(contractsLockUIController->unlockButton->gameObject().position());
  StartRoutine(UIUtility::CoShake(5, kSeconds, ShakeAnchor));

  const Sprite& picture = *currentInfoCard->image;
  // The locked sprite lies one order above the card's picture and fades, so that the picture comes
  // through from under it.
  const Ref<Sprite> thiefOverlay =
      AddSprite(picture.gameObject(), HideoutThiefItemController::kLockedSprite, {0, 0, 0}, picture.sortingOrder + 1);
  tween::Fade(thiefOverlay, 0, kSeconds, Ease::OutSine);
  co_await Seconds{kSeconds};
  Destroy(thiefOverlay);
}

Routine ContractsInfoUIController::CoFadeInUI() {
  const ContractsLockUIController& lock = *contractsLockUIController;
  // Parts of both panels are listed, so the fade need not know whether the contract is locked.
  const std::array<Ref<Renderer>, 7> parts{contractsPlayUIController->timeLeftText,
                                           lock.lockDescText,
                                           lock.progressText,
                                           lock.progressBar,
                                           lock.progressBarBg,
                                           lock.castleEmblem,
                                           lock.hintText};
  StartRoutine(CoFadeInDescUI());
  for (const Ref<Renderer>& part : parts) part->color.a = 0;
  co_await Seconds{1.5f};
  for (const Ref<Renderer>& part : parts) tween::Fade(part, 1, kFadeSeconds, Ease::OutSine);
}

Routine ContractsInfoUIController::CoFadeInDescUI() {
  thiefDescText->color.a = 0;
  co_await Seconds{2.5f};
  tween::Fade(thiefDescText, 1, kFadeSeconds, Ease::OutSine);
}

Routine ContractsInfoUIController::CoUpdateContractTimer() {
  const DateTime end = DateTime::Parse(currentInfoCard->contract().endDate).value();
  // The share of the term already used up: with a quarter of kDuration left, the glass gets 0.75.
  hourGlassController->Show(1 - std::chrono::duration<float>(end - Calendar::Now()) / Contract::kDuration);
  // The play panel clears the flag before a scene change, which ends the loop at its next turn
  // without generating new contracts.
  while (canUpdateTimer) {
    const DateTime now = Calendar::Now();
    if (end < now) {
      ContractsManager::Instance->GenerateContracts(now);
      // Setup shows a slot again, and that starts a new timer if its contract is unlocked, so this
      // one has to end here.
      contractsMenuController->contractsSelectionUIController->Setup();
      co_return;
    }
    ShowTimeLeft(end - now);
    co_await Seconds{0.5f};
  }
}

void ContractsInfoUIController::ShowTimeLeft(DateTime::Duration left) {
  // More than a day is left only when the clock has been set back.
  const std::string clock = CountdownText(std::min<DateTime::Duration>(left, Contract::kDuration - 1s));
  contractsPlayUIController->timeLeftText->SetText(Translate("contract.timeleft", fmt::arg("time", clock)));
}

}  // namespace bw
