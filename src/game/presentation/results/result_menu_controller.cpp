/*
 * Runs the result screen from the end of a heist to the exits. CoSetup stores the outcome, takes a
 * sorting band, fills the sheet and clears the table, then drops the scroll in, unrolls it, flies
 * a won chest to its slot and calls Complete. Complete sets canAdvanced, which LateUpdate passes
 * on to the buttons. A retry goes back through CoRollUpAndRestart, which resets and restarts the
 * table and destroys the menu. The chests on show are kept in resultMenuInventoryChests so that
 * they can be despawned then.
 */
#include "game/presentation/results/result_menu_controller.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/graphics/mask.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/terms.h"
#include "engine/ui/button.h"
#include "game/heist/cards/card.h"
#include "game/heist/game_controller.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/results/highscore_floater_controller.h"
#include "game/presentation/results/result_item_controller.h"
#include "game/presentation/results/result_score_list.h"
#include "game/shell/camera_resize_controller.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"
#include "game/shell/ui_utility.h"

namespace bw {
namespace {

constexpr float kChestScale = 0.8f;

std::string HeistName() {
  switch (CurrentGameMode()) {
    case GameMode::Daily: return Translate("daily.heist");
    case GameMode::Contract: return Translate("contract.heist");
    default: return Translate(fmt::format("heist.{}.name", CurrentHeistID()));
  }
}

const char* Verdict(const HeistOutcome& outcome) {
  if (outcome.hasWon) return "result.succsessful";
  return outcome.isCaught ? "result.caught" : "result.nochest";
}

float RestingHeight() {
  if (UIUtility::IsTallScreen()) return -108;
  switch (UIUtility::GetScreenHeight()) {
    case UIUtility::kTabletHeight: return 140;
    case UIUtility::kShortHeight: return 220;
    default: return 0;
  }
}

}  // namespace

// With a visible height of 2600, an anchor scale of 1 and a resting height of -108 this gives 2600
// - 108 - 2272 = 220, and RollDown gives -2420. A view that reaches less far gives 0, so the
// scroll never gets shorter than drawn.
float ResultMenuController::ExtraLength() {
  const float reach = CameraResizeController::VisibleHeight() / Table().GameAnchor->localScale.y;
  return std::max(0.0f, reach + RestingHeight() - UIUtility::kPhoneHeight);
}

float ResultMenuController::RollDown() { return -2200 - ExtraLength(); }

namespace {

// Skips empty places. The result is null if no chest is carried; of several, the last one counts.
Ref<Card> CarriedChest() {
  Ref<Card> chest;
  for (Card* card : Table().inventoryCards) {
    if (card && card->Is(CardType::Chest)) chest = card;
  }
  return chest;
}

}  // namespace

void ResultMenuController::Awake() {
  gameObject().name = menu_name::kResult;
  quitButton->Bind("Quit", *this, &ResultMenuController::Quit);
  guildMasterButton->Bind("GuildMaster", *this, &ResultMenuController::GuildMaster);
  // There is one go at a daily heist.
  if (CurrentGameMode() == GameMode::Daily) {
    playText->SetText(Translate("button.done"));
    playButton->Bind("Quit", *this, &ResultMenuController::Quit);
  } else {
    playText->SetText(Translate("button.retry"));
    playButton->Bind("Retry", *this, &ResultMenuController::Retry);
  }
}

void ResultMenuController::LateUpdate() {
  // The mask's top edge stays at 0 and its bottom edge follows the roll: at -436 it is 436 high
  // around -218, at -2200 it is 2200 high around -1100. Moving the roll is thus all it takes to
  // cover or uncover the sheet.
  sheetMask->size.y = -rollUI->gameObject().localPosition.y;
  sheetMask->center.y = -sheetMask->size.y / 2;
  for (Button* exit : {quitButton, playButton, guildMasterButton}) exit->SetInteractable(canAdvanced);
}

int ResultMenuController::Order(int aboveBg) const { return bg->sortingOrder + aboveBg; }

// The template counts from its shadow, at 0.
void ResultMenuController::UpdateSortingOrder() { ShiftSortingOrder(this, NextBand()); }

Routine ResultMenuController::CoSetup(HeistOutcome outcome) {
  outcome_ = std::move(outcome);
  // Must come before anything that calls Order, which reads the sorting order of bg.
  UpdateSortingOrder();
  ShowOutcome();
  scoreList->Show(outcome_, Order(0));
  ShowStoredChests();
  ClearTheTable();

  co_await CoToggle(true);
  co_await CoUnroll();

  StartRoutine(CoDisplayCoin());
  Table().ShakeTable(10, 0.2f);
  if (outcome_.newHighscore) {
    auto& banner = Instantiate<HighscoreFloaterController>(BuildHighscoreFloater, Table().GameAnchor);
    banner.gameObject().localPosition = {0, -UIUtility::GetScreenHeight() / 2, -1};
    banner.Setup(Order(65));
  }
  // Awaited, unlike the coin and the banner, so that the exits open only after the chest has
  // landed. A lost heist goes straight to Complete.
  if (outcome_.hasWon) co_await CoPlaceChest();
  Complete();
}

void ResultMenuController::ShowOutcome() {
  resultHeaderText->SetText(HeistName());
  resultText->SetText(Translate(Verdict(outcome_)));
  resultCoin->SetSprite(fmt::format("resultCoin{}", CurrentHeistID()));
  playerResultUI->gameObject().SetActive(outcome_.hasWon);
  if (!outcome_.hasWon) {
    resultHeaderText->gameObject().localPosition = {0, 26, 0};
    resultText->gameObject().localPosition = {0, -50, 0};
    return;
  }
  playerResultUI->MoveToLayer(Order(0));
  playerResultUI->ShowScore(outcome_.treasureScore, outcome_.chestScore);
  if (CurrentGameMode() == GameMode::Normal) {
    playerResultUI->ShowEquipment(outcome_.equipmentIconString);
  } else {
    playerResultUI->playerText->SetText(Prefs().GetString(pref::kUsername));
  }
}

// All but the one just won, which has yet to fly in.
void ResultMenuController::ShowStoredChests() {
  for (int slot = 0; slot < Chest::kInventorySlots; ++slot) {
    const Inventory& stored = ChestDataManager::Instance->inventory()[slot];
    // storedChestSlot may be empty. It then equals no slot, and every stored chest is shown.
    if (!stored.hasChest || slot == outcome_.storedChestSlot) continue;
    Card& chest = Table().SpawnCard(CardType::Chest);
    chest.gameObject().SetParent(slots[slot], InventoryController::kInSlot);
    chest.gameObject().SetScale(kChestScale);
    chest.Create(CardType::Chest);
    chest.MoveCardToLayer(Order(5));
    chest.cardUI->cardValueText->SetText(std::to_string(stored.rank));
    chest.cardUI->cardBase->SetSprite(fmt::format("cardChestLight{}", stored.type));
    for (Sprite* lockSide : chest.cardUI->lookingDirIcons) lockSide->gameObject().SetActive(false);
    resultMenuInventoryChests[slot] = chest;
  }
}

Routine ResultMenuController::CoDropIn() {
  gameObject().SetScale(1.1f);
  gameObject().localRotation = random::Float(-0.85f, 0.85f);
  gameObject().localPosition = {0, 850, 0};
  Audio().Play("resultscreen");
  tween::Scale(this, 1, 0.6f, Ease::InSine);
  tween::MoveLocal(this, {0, RestingHeight(), 0}, 0.6f, Ease::InSine);
  // In the root's own units the shadow rises from -900 to -450 while the root itself falls from
  // 850. On screen it therefore sinks far less than the scroll, which seems to close in on it.
  tween::MoveLocalY(shadow, -450, 0.6f, Ease::InSine);
  tween::Scale(shadow, 1, 0.6f, Ease::InSine);
  tween::Fade(shadow, 0.5f, 0.6f, Ease::InSine);
  co_await Seconds{0.6f};

  Table().ShakeTable(10, 0.1f);
  CoResultParticle(false);
  tween::Scale(this, 0.95f, 0.1f, Ease::OutSine);
  co_await Seconds{0.1f};
  tween::Scale(this, 1, 0.1f, Ease::InSine);
  // Half of the last tween's time, so the scroll starts to unroll while it is still settling.
  co_await Seconds{0.05f};
}

Routine ResultMenuController::CoUnroll() {
  Table().ShakeTable(8, 0.1f);
  shadow->gameObject().SetActive(false);
  tween::MoveLocalY(rollUI, RollDown(), 1, Ease::InSine);
  rollAnim->Play("rollOut");
  if (outcome_.hasWon) StartRoutine(CoSpawnDiamondsFromRoll());
  co_await Seconds{1};
  // Only hidden: LateUpdate still reads its position for the mask, and CoRollUpAndRestart shows it
  // again. The sheet's own lower roll takes its place.
  rollUI->gameObject().SetActive(false);
}

Routine ResultMenuController::CoPlaceChest() {
  if (const Ref<Card> chest = CarriedChest(); chest && outcome_.storedChestSlot) {
    co_await CoStowChest(chest, *outcome_.storedChestSlot);
    co_return;
  }
  // Reached when there is no chest to stow or no slot for it. The removals are started, not
  // awaited.
  for (Card* card : Table().inventoryCards) {
    if (card) StartRoutine(card->view().CoRemoveCard(0.3f));
  }
}

Routine ResultMenuController::CoStowChest(Ref<Card> chest, int slot) {
  // From here on the menu holds the chest too, so a retry despawns it with the others, although
  // Complete empties the table's own list.
  resultMenuInventoryChests[slot] = chest;
  chest->cardUI->UpdateCardImage(true);
  chest->cardUI->ToggleDrag(true);
  tween::MoveLocalY(chest, InteractionController::GetCardSlotPosition(), 0.5f, Ease::InSine);
  co_await Seconds{0.5f};

  // From here local positions count from the slot: first 250 above it, then kInSlot, where
  // ShowStoredChests puts the others.
  chest->gameObject().SetParent(slots[slot]);
  tween::MoveLocal(chest, {0, 250, chest->gameObject().localPosition.z}, 0.7f, Ease::OutSine);
  tween::Rotate(chest, 0, 0.7f, Ease::OutSine);
  tween::MoveLocalY(chest->cardUI->body, 0, 0.7f, Ease::OutSine);
  co_await Seconds{0.7f};
  chest->cardUI->ToggleDrag(false);
  co_await Seconds{0.2f};

  Audio().Play("inventoryAdd");
  tween::Scale(chest, kChestScale, 0.4f, Ease::InSine);
  tween::MoveLocal(chest, InventoryController::kInSlot, 0.8f, Ease::InSine);
  co_await Seconds{0.8f};
  chest->MoveCardToLayer(Order(3));
}

void ResultMenuController::Complete() {
  Table().inventoryCards = {};
  MoveTray(-TrayTravel());
  canAdvanced = true;
  CheckAppRated();
}

void ResultMenuController::CheckAppRated() {
  const int results = Prefs().Increment(pref::kRateCounter);
  Prefs().Save();
  // Tests for equality, so that each mark asks once as the count passes it, and nothing is asked
  // after 60.
  if (results == 15 || results == 30 || results == 60) Device::Current().RequestReview();
}

Routine ResultMenuController::CoToggle(bool display) { return display ? CoDropIn() : CoRollUpAndRestart(); }

Routine ResultMenuController::CoRollUpAndRestart() {
  rollUI->gameObject().SetActive(true);
  tween::MoveLocalY(rollUI, kRollUp, 1, Ease::InSine);
  rollAnim->Play("rollIn");
  Audio().Play("menuAppear");
  co_await Seconds{1};

  Table().ShakeTable(10, 0.2f);
  CoResultParticle(true);
  Audio().Play("swoosh");
  tween::MoveLocalY(this, 800, 0.6f, Ease::OutBack);
  co_await Seconds{0.4f};

  // The chests hang on the slots of this menu, so they are despawned before it is destroyed.
  for (Ref<Card>& chest : resultMenuInventoryChests) Despawn(std::exchange(chest, nullptr));
  SetTheTable();
  Table().Restart(true);
  Destroy(this);
}

}  // namespace bw
