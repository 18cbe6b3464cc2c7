/*
 * Plays the unwrapping of a card, one step per call: the key goes in and turns, the lock springs,
 * then chains, pack and wrapping go. `currentUnlockStep` indexes the table of steps, so it must be
 * 0, and `currentUnlockCard` set, before the first call. That call also raises the card over a
 * dimming overlay, and the call after the last step undoes this. Until then `uOC` and
 * `currentUnlockFloater` hold what was made for the show.
 */
#include <array>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/scroll_area.h"
#include "game/guildmaster/flourishes.h"
#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"
#include "game/guildmaster/guild_master_status_ui.h"
#include "game/guildmaster/layout.h"
#include "game/guildmaster/unlock_overlay_controller.h"

namespace bw {
namespace {

using guild::Scraps;

int EffectOrder(const GuildMasterCard& card) { return card.layer() + 15; }

// Leaves just the key at `position` visible, with sparks around it. The steps pass 0, 1 and 2, so
// a card needs at least three keys.
void ShowKey(GuildMasterCard& card, int position) {
  for (int i = 0; i < std::ssize(card.keys); ++i) card.keys[i]->gameObject().SetActive(i == position);
  guild::Scatter(Scraps::Sparks, card.keys[position], EffectOrder(card)).SetParent(card);
  tween::ShakeRotation(card.lockUI, 1, {.strength = 4}, Ease::OutSine);
  Audio().Play("keyTurn");
}

void Jolt(GuildMasterCard& card, Scraps scraps, const char* sound) {
  // Links borrow the order of the first chain sprite, so `chainSprites` must not be empty; other
  // scraps lie 15 above the card's layer.
  const int order = scraps == Scraps::Links ? card.chainSprites.front()->sortingOrder : EffectOrder(card);
  guild::Scatter(scraps, card, order).SetParent(card);
  tween::ShakeRotation(card, 1, {.strength = 1}, Ease::OutSine);
  Audio().Play(sound);
}

void InsertKey(GuildMasterCard& card) { ShowKey(card, 0); }

void TurnKey(GuildMasterCard& card) { ShowKey(card, 1); }

void SpringLock(GuildMasterCard& card) {
  ShowKey(card, 2);
  tween::Rotate(card.lockAnchor, -50, 0.3f, Ease::OutBack);
}

void BreakChains(GuildMasterCard& card) {
  card.keys.back()->gameObject().SetActive(false);
  for (const Ref<Sprite>& half : {card.lockTop, card.lockBottom}) {
    tween::MoveLocalBy(half, {0, 100}, 0.3f, Ease::OutSine);
    tween::Fade(half, 0, 0.3f, Ease::OutSine);
  }
  card.chainUI->SetActive(false);
  Jolt(card, Scraps::Links, "chain");
}

void TearPack(GuildMasterCard& card) {
  card.pack->SetSprite("packOpen");
  card.packLabel->gameObject().SetActive(false);
  Jolt(card, Scraps::Paper, "tear");
}

void Reveal(GuildMasterCard& card) {
  tween::Fade(card.pack, 0, 0.1f, Ease::OutSine);
  Jolt(card, Scraps::Stars, "Highscore");
}

// The first comes by itself, each of the others with a tap. One more tap puts the card back.
constexpr std::array kSteps{InsertKey, TurnKey, SpringLock, BreakChains, TearPack, Reveal};

}  // namespace

// With six steps, calls 1 to 6 play steps 0 to 5 and the seventh puts the card back. The counter
// moves on after the waits, so calls must not overlap.
Routine GuildMasterStatusUI::CoNextCardUnlockStep() {
  if (currentUnlockStep == std::ssize(kSteps)) {
    co_await CoPutCardBack();
    co_return;
  }
  const bool isFirst = currentUnlockStep == 0;
  if (isFirst) co_await CoHoldUpCard();
  kSteps.at(currentUnlockStep)(*currentUnlockCard);
  guildMasterController->Shake(12, 0.2f);
  if (!isFirst) co_await Seconds{0.5f};
  ++currentUnlockStep;
  guildMasterController->isCardUnlock = true;
}

Routine GuildMasterStatusUI::CoHoldUpCard() {
  const Ref<GuildMasterCard> card = currentUnlockCard;
  Audio().Play("swoosh");
  uOC = UnlockOverlayController::Show(guildMasterController->NextBand());
  card->MoveCardToLayer(guildMasterController->NextBand());
  tween::Move(card, {0, 0, 0}, 0.9f, Ease::OutSine);
  tween::Scale(card, 1.5f, 0.9f, Ease::OutSine);
  tween::Rotate(card, random::Float(-3, 3), 0.9f, Ease::OutSine);
  // Outlasts the 0.9 second tweens, so that the card has arrived before it changes parents.
  co_await Seconds{1};

  currentUnlockFloater = guild::AddFloater(*guildMasterController->UIAnchor, 0, 4, card->layer() - 2);
  card->gameObject().SetParent(currentUnlockFloater, {0, 0, 0});
}

Routine GuildMasterStatusUI::CoPutCardBack() {
  const Ref<GuildMasterCard> card = currentUnlockCard;
  const Ref<GuildMasterSelectionController> menu = guildMasterController->guildMasterEquipmentController;
  uOC->Hide();
  // The card has to leave the floater before that is destroyed.
  card->gameObject().SetParent(menu->selectionSlot);
  Destroy(currentUnlockFloater);
  tween::MoveLocal(card, guild::kSelected, 1, Ease::InOutSine);
  tween::Scale(card, guild::kCardScale, 1, Ease::InOutSine);
  tween::Rotate(card, 0, 1, Ease::InOutSine);
  // The card keeps its raised layer during the flight, and scrolling and taps come back only once
  // it has landed.
  co_await Seconds{1};

  card->unlockUI->SetActive(false);
  card->MoveCardToLayer(menu->layerOnTopBoard);
  card->cardPlaceholder->SetVisible(true);
  menu->UpdateCardStatus(*card);
  menu->scrollUI->canScroll = true;
  guildMasterController->canTap = true;
}

}  // namespace bw
