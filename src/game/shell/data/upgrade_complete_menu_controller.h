#pragma once

#include "engine/core/game_object.h"
#include "game/heist/cards/card_type.h"

namespace bw {

class Sprite;
class Text;

// The banner that names a completed equipment task during a heist.
class UpgradeCompleteMenuController : public Component {
 public:
  Ref<Sprite> bg;
  Ref<Text> text;

  // Drops it over the table, lets it rest, and takes it away for good.
  Routine CoDisplay(CardType type, int task);
};

void BuildUpgradeCompleteMenu(GameObject& root);

}  // namespace bw
