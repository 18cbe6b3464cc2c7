#pragma once

namespace bw {

class Card;

// Gives a card whose type is set the art that this type has: an animated figure, a still image or none. It sets
// `hasAnimation` and `hasStaticCardImage`; the view takes the art off again when the card returns to its pool.
void AttachCardArt(Card& card);

}  // namespace bw
