#pragma once

#include <string>
#include <string_view>

#include "game/heist/cards/card_type.h"

namespace bw {

class Card;

// Gives a card whose type is set the art that this type has: an animated figure, a still image or none. It sets
// `hasAnimation` and `hasStaticCardImage`; the view takes the art off again when the card returns to its pool.
void AttachCardArt(Card& card);

// The clip of a contract thief, or for 0 that of the player's own.
std::string PortraitName(int thiefID);

// The names of a card type's sprites. A figure stands on a plain face; a chest's face is the current heist's.
std::string FaceSprite(CardType type, bool illuminated);
// What replaces a figure in still-image mode.
std::string StillSprite(CardType type, bool illuminated, bool isSprung);
std::string_view TypeIcon(CardType type);

}  // namespace bw
