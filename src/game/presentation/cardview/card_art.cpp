/*
 * Chooses the art of a card by its type and composes the names of its sprites and clips.
 * AttachCardArt sets the two art flags and then takes at most one way: portrait, still image or
 * type text. `hasAnimation` later decides whether CardAnimationController::Play does anything for
 * the card.
 */
#include "game/presentation/cardview/card_art.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text.h"
#include "engine/platform/preference_store.h"
#include "game/heist/cards/card.h"
#include "game/heist/contract_thief.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/heist_pools.h"
#include "game/shell/data/heist_data_manager.h"
#include "game/shell/pref_keys.h"

namespace bw {
namespace {

using enum CardType;

bool HasFigure(CardType type) { return IsLooker(type) || IsTrap(type) || type == Traitor || type == Torch; }

}  // namespace

void AttachCardArt(Card& card) {
  const CardType type = card.cardType;
  // The preference is read when the art is attached, so a change shows on cards set up afterwards.
  // The thief has no figure in this sense and keeps the portrait in either mode.
  const bool isStill = HasFigure(type) && Prefs().GetBool(pref::kStaticMode);
  card.hasStaticCardImage = isStill;
  card.hasAnimation = type == Player || (HasFigure(type) && !isStill);

  if (type == Player) {
    card.Get<CardAnimationController>()->AttachPortrait(PortraitName(ThiefID(ActiveContractThief())));
  } else if (isStill) {
    card.cardUI->staticCardImage = GamePool().Spawn<Sprite>("StaticCardImage", card.cardUI->body);
    card.cardUI->staticCardImage->color = kWhite;
  } else if (type == Crow || type == Nightingale || type == Sparrow) {
    // CardUI::OnSpawned hides this text, so it has to be turned on after the spawn.
    card.cardUI->cardTypeText->gameObject().SetActive(true);
  }
}

std::string PortraitName(int thiefID) {
  return thiefID > 0 ? fmt::format("cardAnimationThief{}", thiefID) : "cardAnimationMagpie";
}

std::string FaceSprite(CardType type, bool illuminated) {
  // Ability cards have one sprite for both lights.
  if (ClassOf(type) == CardClass::Ability) return std::string(Name(type));
  const char* look = illuminated ? "Light" : "Shadow";
  if (type == Chest) return fmt::format("cardChest{}{}", look, CurrentHeistID());
  // Types with a figure share the torch's face, "cardTorchLight" when lit; the overseer has a
  // figure and still a face of its own.
  const bool isPlain = ClassOf(type) == CardClass::Player || (HasFigure(type) && type != Overseer);
  return fmt::format("card{}{}", Name(isPlain ? Torch : type), look);
}

std::string StillSprite(CardType type, bool illuminated, bool isSprung) {
  const char* pose = isSprung ? "_activated" : "_idle";
  // Only traps have a pose in the name; for other types `isSprung` changes nothing.
  return fmt::format("static_{}{}_{}", Name(type), IsTrap(type) ? pose : "", illuminated ? "light" : "shadow");
}

std::string_view TypeIcon(CardType type) {
  switch (type) {
    // The dog is named before the class is asked, or it could fall under the common enemy icon.
    case Torch: return "torchIcon";
    case Dog: return "dogIcon";
    case Treasure: return "goldIcon";
    case Door: return "doorIcon";
    case Chest: return "chestIcon";
    case Exit: return "exitIcon";
    default: return ClassOf(type) == CardClass::Enemy ? "enemyIcon" : "sneakIcon";
  }
}

}  // namespace bw
