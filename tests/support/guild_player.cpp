/*
 * Plays the guild master's scene through a Driver, with drags, taps and button presses, and
 * watches the scene's own flags between them. Scene looks the controller up anew on each call, and
 * Carousel and Workshop go through it, so no pointer is kept across a scene change. OpenFromShelf
 * and UnlockCard end in Settle, which lets the next gesture start with input open. A wait that
 * runs out throws.
 */
#include "support/guild_player.h"

#include "game/guildmaster/guild_master_card.h"
#include "game/guildmaster/guild_master_chest_controller.h"
#include "game/guildmaster/guild_master_controller.h"
#include "game/guildmaster/guild_master_selection_controller.h"

namespace bw {
namespace {

constexpr double kPatienceSeconds = 5;
constexpr int kTapsForAChest = 4;
constexpr int kTapsForACard = 6;

Vec2 At(Node node) { return Driver::ScreenPosition(node); }

}  // namespace

GuildMasterController& GuildPlayer::Scene() {
  return *Ref(FindObject(menu_name::kGuildMaster))->Get<GuildMasterController>();
}

GuildMasterSelectionController& GuildPlayer::Carousel() { return *Scene().guildMasterEquipmentController; }

GuildMasterChestController& GuildPlayer::Workshop() { return *Scene().guildMasterChestController; }

Vec2 GuildPlayer::CarouselGrip() { return At(Carousel().selectionSlot) * Vec2{0.5f, 1}; }

void GuildPlayer::Settle() {
  if (!game_.WaitUntil([] { return Scene().canTap; }, kPatienceSeconds)) {
    throw std::runtime_error("the guild master's input stays locked");
  }
}

void GuildPlayer::Drag(Node from, Node to) {
  game_.Drag(At(from), At(to));
  Settle();
}

// Waits before each tap until there is loot to confirm or a wrapped card, so asking for more taps
// than the scene wants throws after five seconds instead of tapping at nothing.
void GuildPlayer::TapOn(int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    if (!game_.WaitUntil([] { return Scene().needToConfirmLoot || Scene().isCardUnlock; }, kPatienceSeconds)) {
      throw std::runtime_error("nothing waits for tap " + std::to_string(tap));
    }
    game_.Tap(At(Scene().UIAnchor) - Vec2{0, 300});
  }
}

void GuildPlayer::OpenFromShelf(int slot) {
  Drag(Workshop().inventoryCards.at(slot), Workshop().chestSlot);
  game_.Press("Open");
  TapOn(kTapsForAChest);
  Settle();
}

void GuildPlayer::Select(int id) {
  if (Carousel().currentSelectedCard->ID == id) return;
  const Vec2 from = CarouselGrip();
  game_.FingerDown(from);
  const Vec2 to = from + At(Carousel().selectionSlot) - At(Carousel().cards.at(id)->cardPlaceholder);
  // The finger arrives at frame 15, where the share reaches 1, and rests there for the other 25
  // frames before it lifts.
  for (int frame = 1; frame <= 40; ++frame) game_.FingerMove(Lerp(from, to, std::min(frame / 15.0f, 1.0f)));
  game_.FingerUp();
  game_.Wait(0.2);
  if (Carousel().currentSelectedCard->ID != id) throw std::runtime_error("a swipe missed card " + std::to_string(id));
}

void GuildPlayer::UnlockCard(int id) {
  Select(id);
  game_.Press("Unlock");
  TapOn(kTapsForACard);
  Settle();
}

// Returns right after the press, without the taps and the Settle of UnlockCard, so the caller must
// wait for whatever follows.
void GuildPlayer::ClaimUpgrade(int id) {
  Select(id);
  game_.Press("Unlock");
}

}  // namespace bw
