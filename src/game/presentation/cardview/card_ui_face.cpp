/*
 * Composes and repaints the face of a card from its CardState: picture, value, tints and pose.
 * Setup builds the face once the rule state exists, adds a flame or a spark loop where the type
 * calls for one, and ends by putting the parts on their layers. UpdateCardVisuals repaints from
 * the state, while the other methods repaint a single aspect for a preview, a pickpocket or a
 * change of light. Tints here go through Recolor, which keeps the alpha of each part.
 */
#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/graphics/build.h"
#include "engine/platform/terms.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/heist/game_controller.h"
#include "game/presentation/cardview/card_animation_controller.h"
#include "game/presentation/cardview/card_art.h"
#include "game/presentation/cardview/card_ui.h"
#include "game/presentation/cardview/card_ui_utility.h"
#include "game/presentation/effects/effects.h"
#include "game/presentation/effects/sorting_layer_exposed.h"
#include "game/presentation/heist_pools.h"
#include "game/presentation/hud/table_light_controller.h"

namespace bw {

using AnimationType = CardAnimationController::CardAnimationType;

void CardUI::Setup() {
  const CardType type = card->cardType;
  if (cardTypeText->gameObject().activeSelf()) cardTypeText->SetText(Translate(fmt::format("cardType.{}", Name(type))));
  cardIcon->SetSprite(GetIconForCardType());
  if (type == CardType::Exit || type == CardType::Hide) {
    cardNumberBg->gameObject().SetActive(false);
    cardValueText->gameObject().SetActive(false);
  }
  // A repeated Setup keeps the flame that is already there instead of spawning a second one over
  // it.
  if (type == CardType::Torch && !flameParticle) {
    flameParticle = GamePool().Spawn<SortingLayerExposed>("flameParticle", body);
    ToggleFlame(true);
  }
  // The handle keeps a repeated Setup from running two spark loops at once.
  if (type == CardType::Treasure && !sparks_.IsRunning()) sparks_ = StartRoutine(CoDisplaySpark());
  SetupDirectionIcons();
  UpdateCardVisuals();
  // Reapplies the band the card is already on, so that parts added above, such as the flame, get
  // their order too.
  MoveCardToLayer(cardBase->sortingOrder);
}

void CardUI::UpdateCardVisuals() {
  CardState& state = *card->cardState;
  UpdateCardValue();
  UpdateCardImage(state.isIlluminated);
  Recolor(card->cardClass, card->cardType, state.isIlluminated);
  // back() below needs an entry, so an empty stack of poses starts out with idle.
  if (state.cardAnimationState.empty()) state.cardAnimationState.push_back(AnimationType::idle);
  cardAnimationController->Play(state.cardAnimationState.back(), state.isIlluminated);
}

void CardUI::UpdateCardImage(bool illuminated) {
  UpdateStaticCardImage(illuminated);
  cardBase->SetSprite(FaceSprite(card->cardType, illuminated));
}

void CardUI::UpdateStaticCardImage(bool illuminated) {
  if (staticCardImage) staticCardImage->SetSprite(StillSprite(card->cardType, illuminated, false));
}

// Requires staticCardImage. The activated picture lasts until the next UpdateStaticCardImage,
// which passes false for it.
void CardUI::ToggleStaticTrap(bool toActivated) {
  staticCardImage->SetSprite(StillSprite(card->cardType, card->cardState->isIlluminated, toActivated));
}

// Selection wins over preview, and preview over the plain value. With 3 current and 6 previewed
// the text reads 6, until the card is selected or the preview flag is cleared.
void CardUI::UpdateCardValue() {
  const CardState& state = *card->cardState;
  const int unselectedValue = state.isSelectionHighlighted ? state.previewValue : state.currentValue;
  cardValueText->SetText(std::to_string(state.isSelected ? state.selectedValue : unselectedValue));
}

// Multiplies currentValue and not the last preview, so repeated calls do not compound: 3 with a
// multiplier of 2 gives 6 each time. The preview flag stays set afterwards.
void CardUI::UpdateCardValueForPreview(int multiplier) {
  CardState& state = *card->cardState;
  state.isSelectionHighlighted = true;
  state.previewValue = multiplier * state.currentValue;
  UpdateCardValue();
}

std::string_view CardUI::GetIconForCardType() const { return TypeIcon(card->cardType); }

void CardUI::ToggleFreeSneakPickpocket(bool isFreeSneak) {
  CardState& state = *card->cardState;
  const bool isGold = isFreeSneak || state.isSelected;
  // Ending a free sneak on a selected card leaves the flag as it was, and the card stays gold
  // because it is selected.
  if (isFreeSneak || !state.isSelected) state.isFreeSneakPickpocketHighlighted = isFreeSneak;
  const CardType tintType = isGold ? CardType::Treasure : CardType::Guard;
  Recolor(ClassOf(tintType), tintType, state.isIlluminated);
}

// Paints the light it is given and leaves isIlluminated alone. The state has to agree, or the next
// UpdateCardVisuals paints the old light back.
void CardUI::ToggleCardUIForIlluminatingCard(bool illuminated) {
  Audio().Play(illuminated ? "Torch" : "TorchExtinguish");
  UpdateCardImage(illuminated);
  Table().tableLightController->ToggleLight(card->x, card->y, illuminated);
  Recolor(card->cardClass, card->cardType, illuminated);
  // A warden goes on with its current animation in the new light; other cards fall back to idle.
  const bool keepsPose = card->cardType == CardType::Warden;
  cardAnimationController->Play(keepsPose ? cardAnimationController->currentAnimationType : AnimationType::idle,
                                illuminated);
  if (flameParticle) ToggleFlame(illuminated);
}

void CardUI::ToggleFlame(bool burning) {
  for (ParticleSystem* embers : flameParticle->gameObject().GetInChildren<ParticleSystem>()) embers->emitting = burning;
}

// The old colour is passed in only for its alpha, so a part that is faded out stays faded while
// its tint changes.
void CardUI::Recolor(CardClass tintClass, CardType tintType, bool illuminated) {
  Parts parts = Marks();
  parts.insert(parts.end(), {cardIcon, cardValueText, cardTypeText});
  for (Renderer* part : parts) {
    part->color = CardUIUtility::GetColorForCardIconByType(part->color, tintClass, tintType, illuminated);
  }
}

Routine CardUI::CoDisplaySpark() {
  static constexpr Vec3 kSpots[] = {{-63, -28, 0}, {-54, -94, 0}, {12, -106, 0}, {0, -57, 0}};
  while (true) {
    if (card->cardState->isIlluminated) {
      effects::Spawn("sparkParticle", body, body->ToWorld().Apply(random::Pick(kSpots)), cardBase->sortingOrder + 6);
    }
    // The wait stands outside the check, so an unlit card also suspends here; otherwise the loop
    // would spin without ever yielding.
    co_await Seconds{random::Float(1.5f, 5.5f)};
  }
}

}  // namespace bw
