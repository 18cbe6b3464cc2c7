// From the start of a heist, through each deal, to the player's turn.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/platform/terms.h"
#include "game/behaviours/dog_behavior.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/feats.h"
#include "game/heist/game_controller.h"
#include "game/heist/heist_music.h"
#include "game/heist/inventory_controller.h"
#include "game/heist/layer_manager.h"
#include "game/heist/path/card_selection_controller.h"
#include "game/heist/path/preview_ui_controller.h"
#include "game/heist/save/game_state_manager.h"
#include "game/presentation/cardview/card_player_ui.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/hud/floater_manager.h"
#include "game/presentation/hud/ui_controller.h"
#include "game/presentation/tutorial/tutorial_controller.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// Under the FixedStealth contract the thief starts with this much, and RewardRoomClear leaves it
// unrefilled.
constexpr int kFixedStealth = 100;
constexpr float kLiftedScale = 1.1f;

float RandomTilt() { return random::Int(-3, 3); }

}  // namespace

// Resets the table before any wait, plays one of the two equipment intros to its end, then hands
// over. Normal play goes on with the first deal. The tutorial gets no CoDeal here, since its
// controller sets up the table through Setup.
Routine GameController::CoStart(bool isDelayed) {
  ResetTable();
  if (isDelayed) {
    co_await Seconds{0.4f};
    co_await inventoryController->CoDisplayArmAnimation();
  } else {
    co_await inventoryController->CoDealEquipmentCards();
  }
  heist_music::StopExitTheme();
  heist_music::PlayTheme();
  // Gold starts level with stealth under this contract. StealthAsGold, FinishMove and
  // RewardRoomClear keep the two in step later, so a new way of changing stealth needs a matching
  // change to gold.
  if (IsPlaying(ContractThief::GoldIsStealth)) gold = stealth;
  if (CurrentGameMode() == GameMode::Tutorial) {
    tutorialController->Setup();
  } else {
    StartRoutine(CoDeal(false));
  }
}

// Draws cards, gives each a free cell, flies them in one by one and then starts the state update
// that opens the turn. A blackjack deal takes its cards from GetRandomCard and is not followed by
// a save.
Routine GameController::CoDeal(bool blackJackDeal) {
  CloseInput();
  // The exchange clears the flag, so the thief is placed once. This has to come before FreeCells,
  // or a dealt card could be given the thief's cell.
  if (std::exchange(isFirstDeal, false)) co_await CoPlaceThief();

  const Pile drawn = blackJackDeal ? deckCreator->GetRandomCard() : deckCreator->GetNextCards();
  // The drawn cards are added back so that the display can drop by one as each flies in. With a
  // deck size of 10 and 3 cards drawn it shows 13, then 12, 11 and 10. For an empty deck it stays
  // at 0.
  int deckCounter = deckCreator->CheckIfDeckIsEmpty() ? 0 : deckCreator->GetDeckSize() + std::ssize(drawn);
  uiController->UpdateDeckDisplay(deckCounter);

  const std::vector<Cell> freeCells = cards.FreeCells();
  std::vector<Ref<Card>> dealt;
  // Stops at the shorter list: 2 drawn cards fill 2 of 3 free cells, and the third stays empty.
  for (size_t i = 0; i < std::min(drawn.size(), freeCells.size()); ++i) {
    dealt.emplace_back(ReadyCard(drawn[i], freeCells[i]));
  }
  // All cards are already placed by now, so the board is complete before the first wait of this
  // loop.
  for (const Ref<Card>& card : dealt) {
    deckCounter = std::max(deckCounter - 1, 0);
    uiController->UpdateDeckDisplay(deckCounter);
    co_await CoFlyIn(card);
  }
  co_await Seconds{0.5f};
  StartRoutine(CoUpdateCardStates(!blackJackDeal));
}

// Creates the thief on a drawn cell, lifts and tilts the card, then drops it into place. The
// view's fadeOutSwf is off for the length of the intro and has to be switched on again at the end.
Routine GameController::CoPlaceThief() {
  const Ref<Card> thief = cardPlayer = SpawnCard(CardType::Player);
  const Ref<CardPlayerUI> view = thief->cardPlayerUI;
  view->fadeOutSwf = false;
  view->HideCard();
  const int x = deckCreator->Draw(0, width);
  const int y = deckCreator->Draw(0, height);
  cards.Place(*thief, {x, y});
  // Both values are set before UpdatePlayerUI, so its first call already finds the fixed stealth.
  if (IsPlaying(ContractThief::FixedStealth)) currentStealth = stealth = kFixedStealth;
  thief->Create(CardType::Player);
  view->UpdatePlayerUI(0);

  thief->MoveToFront();
  thief->gameObject().SetPosition(SlotPosition(thief->cell()));
  view->FadeCardTo(1, 0.3f, false);
  view->ToggleDrag(true);
  if (!IsPlaying(ContractThief::None)) Audio().Play(fmt::format("thiefIntro{}", ThiefID(ActiveContractThief())));
  Audio().Play("cardSelection");
  tween::MoveLocalBy(thief, {0, 150}, 0.3f, Ease::OutSine);
  tween::Rotate(thief, RandomTilt(), 0.3f, Ease::OutSine);
  tween::Scale(thief, kLiftedScale, 0.3f, Ease::OutSine);
  // Outlasts the 0.3 second lift, so the drop does not start while those tweens still run.
  co_await Seconds{0.5f};

  view->ToggleDrag(false);
  FlyToCell(*thief, 0.3f, Ease::InQuad);
  tween::Scale(thief, 1, 0.3f, Ease::InQuad);
  thief->Bounce();
  co_await Seconds{0.8f};
  view->fadeOutSwf = true;
}

// Spawns a card that already owns its cell but still has the lifted scale. FlyIn later brings it
// down to scale 1 and ends the drag look.
Card& GameController::ReadyCard(CardString face, Cell cell) {
  Card& card = SpawnCard(face.type);
  card.gameObject().SetScale(kLiftedScale);
  cards.Place(card, cell);
  card.view().ToggleDrag(true);
  card.Create(face.type, face.value);
  return card;
}

void GameController::FlyIn(Card& card, float seconds) {
  const float tilt = RandomTilt();
  card.MoveToFront();
  card.view().ToggleDrag(false);
  // The thief is skipped because his view is a cardPlayerUI. Other cards remember the tilt that
  // the tween below turns them to.
  if (!card.IsThief()) card.cardUI->currentRotation = tilt;
  FlyToCell(card, seconds, Ease::OutSine);
  tween::Scale(card, 1, seconds, Ease::OutSine);
  tween::Rotate(card, tilt, 0.3f, Ease::OutSine);
  Audio().Play("cardSelection");
  card.Bounce();
}

Routine GameController::CoFlyIn(Ref<Card> card) {
  FlyIn(*card, 0.35f);
  if (card->Is(CardType::Exit) && CurrentGameMode() != GameMode::Tutorial) {
    Audio().Play("swoosh");
    // Started without waiting, so the deal goes on while the music changes.
    StartRoutine(CoChangeTheme());
  }
  // Shorter than the 0.35 second flight, so the next card sets off while this one is still
  // landing.
  co_await Seconds{0.22f};
  ToggleTableLight(*card, true);
}

Routine GameController::CoChangeTheme() {
  heist_music::StopTheme(2);
  co_await Seconds{1};
  heist_music::PlayExitTheme();
}

// Recomputes the board after a deal in full passes: every card's illumination first, then every
// card's state, then the dog buffs. Merging the loops would let a card update its state before its
// neighbours have their light. It ends in either capture or the player's turn.
Routine GameController::CoUpdateCardStates(bool saveGameState) {
  layerManager->ResetSortingLayers();
  const std::vector<Ref<Card>> board = cards.ByColumn();
  for (Card* card : board) card->UpdateIllumination();
  for (Card* card : board) card->UpdateCardState();
  // A dog that has left the board cannot let go of its guards itself.
  for (Card* card : board) DogBehavior::DropUnheldBuff(*card);
  co_await Seconds{0.3f};
  // Being seen is harmless while stealth lasts: a visible thief with 1 stealth plays on, one with
  // 0 is caught, and a hidden one with 0 plays on.
  if (cardPlayer->cardState->isVisible && currentStealth <= 0) {
    StartRoutine(CoPlayerCaught());
  } else {
    ContinueGame(saveGameState);
  }
}

void GameController::ClearCardStates() {
  for (Card* card : cards.BottomUp()) card->cardState->ClearCardState();
}

Routine GameController::CoPlayerCaught() {
  CloseInput();
  cardPlayer->cardPlayerUI->ToggleStealthWarning(true);
  co_await Seconds{1};
  floaterManager->AddFloater(Translate("game.captured"), NamedColor::Purple, NamedColor::Black, cardPlayer->position(),
                             0);
  co_await Seconds{1};
  co_await CoShowCapture();
  // Has to be set before CoGameEnd, because RecordOutcome copies it into isCaught.
  isDead = true;
  co_await Seconds{2};
  StartRoutine(CoGameEnd(false));
}

Routine GameController::CoShowCapture() {
  Audio().Play("playerDead");
  co_await Seconds{0.4f};
  cardPlayer->view().cardAnimationController->Play(CardAnimationType::caught, false);
}

// Opens the player's turn. The game is saved in Normal mode alone, and not after a blackjack deal.
void GameController::ContinueGame(bool saveGameState) {
  cardSelectionController->multiplierList.clear();
  if (saveGameState && CurrentGameMode() == GameMode::Normal) GameStateManager::Instance->SaveGameState();
  previewUIController->Refresh();
  feats::OnTurnBegins();
}

}  // namespace bw
