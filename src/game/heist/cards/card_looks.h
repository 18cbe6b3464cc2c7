#pragma once

// What the rules tell a card's view.
namespace bw {

enum class CardAnimationType { idle, distract, alert, caught, activated, warning };

// The preview's verdict on a card or a path: safe, out of stealth, or caught.
enum class HighlightColor { green, yellow, red };

}  // namespace bw
