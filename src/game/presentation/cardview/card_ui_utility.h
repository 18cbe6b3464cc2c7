#pragma once

#include "engine/core/game_object.h"
#include "game/heist/cards/card_type.h"

namespace bw {

class Card;

// The colours of labels and bubbles.
enum class NamedColor { Black, White, Blue, Yellow, Purple };

// The colours and small motions that all cards share.
namespace CardUIUtility {

Color GetColor(NamedColor colorType);
// The tint of a card's icons and texts, with the alpha of `color`.
Color GetColorForCardIconByType(Color color, CardClass cClass, CardType cType, bool light);

// Start both on the card itself, so that they end when it leaves the table.
// The bounce at the end of the card's flight to its cell.
Routine CoDealCard(Ref<Card> card);
// The turn of a card whose light changes; it stands edge-on from 0.2 to 0.25 seconds.
Routine CoFlipCard(Ref<Card> card);

}  // namespace CardUIUtility
}  // namespace bw
