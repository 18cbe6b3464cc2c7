/*
 * Keeps the small icons of a card in step with its state: a centred row of state icons, and four
 * side icons that serve either as arrows for looking and following or as a lock mark. The row
 * lives in two parallel lists, which AddStateIcon and RemoveStateIcon change together before
 * LayOutStateIcons places and tints it. SetupDirectionIcons has to switch the side icons on first,
 * since the later updates change only their sprite, angle and alpha.
 */
#include <algorithm>

#include "engine/core/tween.h"
#include "engine/graphics/sprite.h"
#include "game/behaviours/chest_behavior.h"
#include "game/behaviours/door_behavior.h"
#include "game/behaviours/follow_behavior.h"
#include "game/behaviours/looking_behavior.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_id_manager.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/heist_pools.h"

namespace bw {
namespace {

// In the order of CardUI::StateIcons.
constexpr const char* kStateIconSprites[] = {
    "torchIcon",    "visibleStateIcon", "dogIcon",   "exstinctIcon", "turnIcon", "alarmTrapIcon",
    "fireTrapIcon", "noiseTrapIcon",    "gloveIcon", "hideIcon",     "goldIcon",
};
constexpr float kStateIconSpacing = 50;

// Left, right, up, down. The icons' art points left.
constexpr float kDirectionAngles[] = {0, -180, -90, 90};

}  // namespace

void CardUI::AddStateIcon(StateIcons newStateIcon) {
  // An icon appears at most once, so adding it again changes nothing.
  if (std::ranges::count(stateIconList, newStateIcon) > 0) return;
  auto& icon = GamePool().Spawn<Sprite>("stateIcon", stateIconAnchor);
  icon.SetSprite(kStateIconSprites[static_cast<int>(newStateIcon)]);
  // Resets the alpha as well as the tint: the layout below keeps whatever alpha it finds on the
  // sprite.
  icon.color = kWhite;
  icon.sortingOrder = cardBase->sortingOrder + 5;
  stateIconList.push_back(newStateIcon);
  stateIconSprites.emplace_back(icon);
  LayOutStateIcons(CardClass::Treasure);
}

void CardUI::RemoveStateIcon(StateIcons iconToRemove) {
  const auto shown = std::ranges::find(stateIconList, iconToRemove);
  if (shown == stateIconList.end()) return;
  // The index found in one list locates the sprite in the other, so it must be taken before either
  // list is erased from.
  const auto sprite = stateIconSprites.begin() + (shown - stateIconList.begin());
  Despawn(*sprite);
  stateIconSprites.erase(sprite);
  stateIconList.erase(shown);
  LayOutStateIcons(card->cardClass);
}

// Leaves the anchor where it is; the next AddStateIcon lays out the row afresh.
void CardUI::RemoveAllStateIcons() {
  for (Sprite* icon : stateIconSprites) Despawn(icon);
  stateIconSprites.clear();
  stateIconList.clear();
}

// The tint passed in applies to the pickpocket icon alone; the others take the card's own class.
void CardUI::LayOutStateIcons(CardClass pickpocketTint) {
  for (std::size_t i = 0; i < stateIconList.size(); ++i) {
    Sprite& icon = *stateIconSprites[i];
    icon.gameObject().localPosition = {kStateIconSpacing * i, 0, 0};
    const CardClass tintClass = stateIconList[i] == StateIcons::pickpocket ? pickpocketTint : card->cardClass;
    icon.color =
        CardUIUtility::GetColorForCardIconByType(icon.color, tintClass, card->cardType, card->cardState->isIlluminated);
  }
  // Centres the row on the anchor's parent. Three icons sit at 0, 50 and 100, and the anchor moves
  // to 25 * (1 - 3) = -50, which puts them at -50, 0 and 50. The signed size matters, as an
  // unsigned 1 - 3 would wrap around.
  stateIconAnchor->localPosition.x = kStateIconSpacing / 2 * (1 - std::ssize(stateIconList));
}

void CardUI::SetupDirectionIcons() {
  const CardState& state = *card->cardState;
  if (!state.canLook && !state.hasLock) return;
  for (Sprite* icon : lookingDirIcons) {
    icon->gameObject().SetActive(true);
    icon->SetSprite(state.canLook ? "sightDirIcon" : "lockpickIcon");
  }
}

// Restores the sight sprite on all four sides before showing the current ones, which also clears
// an earlier follow icon. SetFollowIcon therefore has to come last.
void CardUI::UpdateCardLookingUI() {
  for (std::size_t side = 0; side < lookingDirIcons.size(); ++side) {
    Sprite& icon = *lookingDirIcons[side];
    icon.gameObject().localRotation = kDirectionAngles[side];
    icon.SetSprite("sightDirIcon");
    icon.color.a = 0;
  }
  for (const auto dir : Get<LookingBehavior>()->currentLookingDirs) lookingDirIcons[static_cast<int>(dir)]->color.a = 1;
  cardAnimationController->UpdateEyes();
  if (card->cardState->shouldFollow) SetFollowIcon();
}

// Takes the last ID in the list as the leader. Only the sprite is swapped, not the alpha, so the
// icon shows just when the card also looks to that side. An empty list, an unknown ID or a leader
// on no side leaves the icons alone.
void CardUI::SetFollowIcon() {
  const auto& followed = Get<FollowBehavior>()->cardToFollowIDs;
  const Card* leader = followed.empty() ? nullptr : Table().cardIDManager->GetCardByID(followed.back());
  const std::optional<LookingDir> side = leader ? card->cell().SideOf(leader->cell()) : std::nullopt;
  if (side) lookingDirIcons[static_cast<int>(*side)]->SetSprite("moveDirIcon");
}

void CardUI::UpdateCardLockpickUI() {
  // Lit and seen, a door is shut on every side; neither, it is open on every side.
  const CardState& state = *card->cardState;
  // Unequal flags mean that exactly one side matters: lit but unseen shows the mark, lit and seen
  // hides it.
  ShowLockSide(static_cast<int>(Get<DoorBehavior>()->currentLockpickDir), state.isIlluminated != state.isVisible);
}

void CardUI::UpdateChestLockpickUI() { ShowLockSide(static_cast<int>(Get<ChestBehavior>()->currentLockpickDir), true); }

// Fades all four icons on each call, so the mark of an earlier side goes out as the new one comes
// in. The side is looked up only when shown is true, and at() throws if it is out of range.
void CardUI::ShowLockSide(int side, bool shown) {
  for (Sprite* icon : lookingDirIcons) {
    // Undoes the angles that UpdateCardLookingUI gives to the same icons.
    icon->gameObject().localRotation = 0;
    tween::Fade(icon, shown && icon == lookingDirIcons.at(side) ? 1 : 0, 0.2f, Ease::OutSine);
  }
}

void CardUI::TogglePathIcon(bool active) { tween::Fade(pathIcon, active ? 1 : 0, 0.3f, Ease::OutSine); }

}  // namespace bw
