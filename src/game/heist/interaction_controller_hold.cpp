// A resting finger moves the thief, or explains the card under it.
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/pool.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/platform/terms.h"
#include "game/heist/contract_thief.h"
#include "game/heist/deck/deck_creator.h"
#include "game/heist/game_controller.h"
#include "game/heist/hold_icons.h"
#include "game/heist/interaction_controller.h"
#include "game/heist/layer_manager.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/text_bubble.h"
#include "game/shell/data/thief_data_manager.h"
#include "game/shell/game_mode.h"

namespace bw {
namespace {

// In seconds; a touch that ends sooner never sets tooltipUsed_ and still counts as a tap.
constexpr float kRestBeforeIcon = 0.3f;

Vec3 AboveFinger(Vec2 finger, float height) { return MainCamera().ScreenToWorld(finger) + Vec3{0, height, 0}; }

std::string ThiefHintTerm() {
  if (IsPlaying(ContractThief::None)) return "game.move.desc";
  return "contract.desc." + ThiefDataManager::Instance->thieves.thief.at(ThiefID(ActiveContractThief())).name;
}

std::string DescriptionTerm(CardType type) { return fmt::format("cardDesc.{}", Name(type)); }

}  // namespace

void InteractionController::OnFingerDown(const Gesture& gesture) {
  // Cleared before the checks, so that a touch refused below doesn't inherit the last one's mark
  // and lose its tap.
  tooltipUsed_ = false;
  const Card* card = CardOn(gesture.selection);
  // A second finger is ignored while the first one holds.
  if (fingerIsDown_ || !card || Table().gameEnd || !Table().TakesInput()) return;
  if (!card->IsThief() && CurrentGameMode() == GameMode::Tutorial) return;
  fingerIsDown_ = true;
  // The handle lets HideIcons cancel the icon while it still waits.
  pendingIcon_ =
      StartRoutine(card->IsThief() ? CoDisplayConfirmIcon(gesture.position) : CoDisplayTooltipIcon(gesture.position));
}

void InteractionController::OnFingerUp(const Gesture&) { EndHold(); }

void InteractionController::OnLongPress(const Gesture& gesture) {
  const Card* card = CardOn(gesture.selection);
  // Taking the flag here lets a touch act once, and a press whose start was refused does nothing.
  if (!card || !std::exchange(fingerIsDown_, false)) return;
  // Read before HideIcons, which gives the icon back to the pool and clears the reference.
  const float iconHeight = toolTipIcon_ ? toolTipIcon_->gameObject().position().y : 0;
  HideIcons();
  // The board may have closed while the finger rested.
  if (!Table().TakesInput()) return;
  if (!card->IsThief()) {
    CoDisplayToolTip(card->cardType, iconHeight);
  } else if (Table().selectedCards.size() < 2) {
    // A move needs two cards: with none or one on the path the thief only shows its hint, with two
    // or more it goes.
    ShowBubble(ThiefHintTerm(), {0, 0, 0});
  } else if (CurrentGameMode() == GameMode::Tutorial) {
    ConfirmTutorialMove();
  } else {
    Table().ShakeTable(3, 0.15f);
    StartRoutine(Table().CoScore());
  }
}

Routine InteractionController::CoDisplayConfirmIcon(Vec2 finger) {
  co_await Seconds{kRestBeforeIcon};
  tooltipUsed_ = true;
  moveIcon_ = GamePool().Spawn<MoveIcon>("moveIcon");
  moveIcon_->gameObject().SetPosition(AboveFinger(finger, 200));
  for (Sprite* part : {moveIcon_->ring, moveIcon_->dot, moveIcon_->center}) {
    // A pooled icon may still have the rotation and scale that its last tweens left, so each part
    // is set back first. Each also takes its own band, which puts the dot over the ring and the
    // center over both.
    part->gameObject().localRotation = 0;
    part->gameObject().SetScale(part == moveIcon_->center ? 0 : 1);
    part->sortingOrder = NextBand();
  }
  Audio().Play("confirmIconSound");
  tween::Scale(moveIcon_->dot, 0.75f, 0.8f, Ease::OutSine);
  tween::Rotate(moveIcon_->dot, -90, 0.8f, Ease::OutSine);
  tween::Scale(moveIcon_->ring, 0.42f, 0.8f, Ease::OutSine);
  tween::Scale(moveIcon_->center, 1, 0.5f, Ease::OutSine);
}

Routine InteractionController::CoDisplayTooltipIcon(Vec2 finger) {
  co_await Seconds{kRestBeforeIcon};
  tooltipUsed_ = true;
  toolTipIcon_ = GamePool().Spawn<Tooltip>("tooltip");
  toolTipIcon_->gameObject().SetPosition(AboveFinger(finger, 150));
  // Starts clear on each use, as the pooled sprite may still be opaque from the last fade.
  toolTipIcon_->sprite->color = kWhite.WithA(0);
  toolTipIcon_->sprite->sortingOrder = NextBand();
  tween::Fade(toolTipIcon_->sprite, 1, 0.2f, Ease::OutBounce);
  toolTipIcon_->animator->PlayFromFrame(1);
  Audio().Play("tooltipBook");
}

void InteractionController::CoDisplayToolTip(CardType type, float iconHeight) {
  // The bubble sits 50 above the icon: at 450 for an icon at 400, and at 50 if there was no icon.
  ShowBubble(DescriptionTerm(type), {0, iconHeight + 50, 0});
}

void InteractionController::LateUpdate() { RehearseDescriptions(); }

// One in a frame, as each takes a while to lay out; the deal leaves time enough. The chest and the exit come from no
// pile.
void InteractionController::RehearseDescriptions() {
  const GameController& table = Table();
  if (!table.currentGamePool || table.gameEnd) return;
  // The order is the priority, as the first type without a bubble is taken: the cards on the board
  // and in the tray come before those still in the piles.
  std::vector<CardType> types{CardType::Chest, CardType::Exit};
  for (const Card* card : table.cards.ByColumn()) types.push_back(card->cardType);
  for (const Card* card : table.inventoryCards) {
    if (card) types.push_back(card->cardType);
  }
  for (const Pile* pile : {&table.deckCreator->enemies, &table.deckCreator->torches, &table.deckCreator->obstacles,
                           &table.deckCreator->sneaks, &table.deckCreator->hides, &table.deckCreator->treasures}) {
    for (const CardString& card : *pile) types.push_back(card.type);
  }
  // The lookup adds an empty entry for a type not seen before, which counts as new until Rehearse
  // fills it. The thief is left out, since a hold on it shows ThiefHintTerm instead.
  const auto isNew = [this](CardType type) { return type != CardType::Player && !rehearsals_[type]; };
  if (const auto next = std::ranges::find_if(types, isNew); next != types.end()) Rehearse(*next);
}

void InteractionController::Rehearse(CardType type) {
  rehearsals_[type] = GamePool().Spawn<TextBubble>("TextBubble", Table().GameAnchor);
  rehearsals_[type]->Rehearse(Translate(DescriptionTerm(type)));
}

void InteractionController::ShowBubble(std::string_view term, Vec3 at) {
  toolTipBubble_ = GamePool().Spawn<TextBubble>("TextBubble", Table().GameAnchor);
  toolTipBubble_->CreateTextBubble(Translate(term), CardUIUtility::GetColor(NamedColor::Black), at);
}

void InteractionController::HideIcons() {
  // Stopped first, or an icon still waiting would appear after the hide.
  pendingIcon_.Stop();
  Despawn(std::exchange(moveIcon_, nullptr));
  Despawn(std::exchange(toolTipIcon_, nullptr));
}

void InteractionController::EndHold() {
  fingerIsDown_ = false;
  // The sounds must be dealt with before HideIcons, as it clears the references that tell which
  // icon was up.
  if (moveIcon_) Audio().Stop("confirmIconSound");
  if (toolTipIcon_) Audio().Stop("tooltipBook");
  HideIcons();
  if (const Ref<TextBubble> bubble = std::exchange(toolTipBubble_, nullptr)) StartRoutine(bubble->CoRemove());
}

}  // namespace bw
