/*
 * Supplies the tints shared by card icons and texts, and two short motions for dealing and
 * flipping a card. The tints are plain lookups: Tint picks the colour and
 * GetColorForCardIconByType adds the caller's alpha. Each motion pairs a change of the card's
 * scale with two opposite calls to Raise, so the body ends at the height where it began.
 */
#include "game/presentation/cardview/card_ui_utility.h"

#include "engine/audio/audio.h"
#include "engine/core/tween.h"
#include "game/heist/cards/card.h"
#include "game/heist/cards/card_state.h"
#include "game/presentation/cardview/card_view.h"

namespace bw::CardUIUtility {
namespace {

constexpr Color kPurple = Color::Rgb(140, 157, 248);
constexpr Color kGold = Color::Rgb(253, 201, 22);

Color Tint(CardClass cClass, CardType cType, bool light) {
  switch (cClass) {
    case CardClass::Lightsource:
    case CardClass::Enemy:
    // Light matters only to an exit here: it is white in the dark and purple when lit. A traitor
    // is white in both.
    case CardClass::Trap: return cType == CardType::Traitor || (cType == CardType::Exit && !light) ? kWhite : kPurple;
    case CardClass::Skill:
    case CardClass::Hide: return light ? kPurple : kWhite;
    case CardClass::Treasure: return kGold;
    default: return kWhite;
  }
}

}  // namespace

Color GetColor(NamedColor colorType) {
  switch (colorType) {
    case NamedColor::White: return kWhite;
    case NamedColor::Blue: return Color::Rgb(69, 186, 218);
    case NamedColor::Yellow: return Color::Rgb(255, 204, 0);
    case NamedColor::Purple: return kPurple;
    default: return Color::Rgb(33, 33, 33);
  }
}

Color GetColorForCardIconByType(Color color, CardClass cClass, CardType cType, bool light) {
  // Clamps the alpha and snaps it to steps of 1/255: 0.25 becomes 64/255, and 1.2 becomes 1.
  return Tint(cClass, cType, light).WithA(RoundToInt(Clamp01(color.a) * 255) / 255.0f);
}

Routine CoDealCard(Ref<Card> card) {
  constexpr float kDip = 25;
  co_await Seconds{0.35f};
  tween::Scale(card, {1.01f, 0.99f}, 0.1f, Ease::OutQuad);
  card->Get<CardView>()->Raise(-kDip, 0.1f, Ease::OutQuad);
  co_await Seconds{0.1f};
  tween::Scale(card, 1, 0.1f, Ease::InSine);
  card->Get<CardView>()->Raise(kDip, 0.1f, Ease::InSine);
}

Routine CoFlipCard(Ref<Card> card) {
  constexpr float kHop = 50;
  Audio().Play("cardFlip");
  card->cardState->isFlipping = true;
  card->Get<CardView>()->Raise(kHop, 0.2f, Ease::InQuad);
  tween::Scale(card, {0, 1.05f}, 0.2f, Ease::InQuad);
  co_await Seconds{0.25f};
  card->Get<CardView>()->Raise(-kHop, 0.2f, Ease::OutQuad);
  tween::Scale(card, 1, 0.2f, Ease::OutQuad);
  // Outlasts the 0.2 second landing, so isFlipping clears half a second after the start, with the
  // card flat again.
  co_await Seconds{0.25f};
  card->cardState->isFlipping = false;
}

}  // namespace bw::CardUIUtility
